// A record search kept in a file: stopped half-way in the window, saved,
// opened in a new window and continued; carried to tessaline-cli and back;
// saved while it runs; the question when a searching window closes; and
// damaged or foreign files refused with their name and the reason.
#include "SearchWindow.h"
#include "cli/ChildProcess.h"

#include "engine/Checkpoint.h"
#include "views/maxima/SearchFile.h"
#include "views/maxima/SearchRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <csignal>

namespace {

// The window's Last, not itself tested.
const QString LAST = QStringLiteral("300000");
constexpr int64_t STOP_AFTER = 77671;  // a maximum record well inside the range

// A run in blocks of 1000 on one thread, with a clock that keeps every
// record in the synchronous hand-over and no pause at the end. It can stop
// itself right after a given record, so "half-way" is the same every time.
class CSteppedRun : public CSearchRun {
public:
    CSteppedRun()
    {
        m_Search.m_fnPause = [](uint32_t) {};
        m_Search.m_fnTicks = []() { return uint32_t(0); };
        connect(this, &CSearchRun::RecordReported, this, [this](int, const RecordReport& report) {
            if (m_nStopAfter != 0 && report.m_Found.m_Record.m_nNumber >= m_nStopAfter) {
                m_Search.m_StopEvent.Set();
                m_bStopAsked = true;
            }
        });
    }
    void StopAfter(int64_t nNumber) { m_nStopAfter = nNumber; }
    bool StopAsked() const { return m_bStopAsked; }

protected:
    bool BeginSearchThread() override
    {
        m_Search.m_nBlockSize = 1000;
        m_Search.m_nThreads = 1;
        return CSearchRun::BeginSearchThread();
    }

private:
    int64_t m_nStopAfter = 0;
    std::atomic<bool> m_bStopAsked = false;
};

using CSteppedWindow = CSearchWindow<CViewWithRun<CSteppedRun>>;

// Both lists, as "number|value" rows.
template <class TView>
QStringList AllRows(CSearchWindow<TView>& window)
{
    return window.Rows(IDC_MAXIMUM_LIST) + QStringList{QStringLiteral("--")} + window.Rows(IDC_LENGTH_LIST);
}

SCheckpoint ReadKept(const QString& strPath)
{
    QString strMessage;
    const std::optional<SCheckpoint> kept = ReadSearchFile(strPath, strMessage);
    EXPECT_TRUE(kept) << strMessage.toStdString();
    return kept.value_or(SCheckpoint{});
}

// The window's lists of one uninterrupted search of 1 .. strLast.
QStringList WholeSearchRows(const QString& strLast)
{
    CSearchWindow<> whole;
    whole.Start(QStringLiteral("1"), strLast);
    EXPECT_TRUE(whole.WaitUntilIdle());
    return AllRows(whole);
}

// The saved search of a window stopped right after STOP_AFTER's record.
SCheckpoint SaveHalfWaySearch(const QString& strPath, QStringList* pRows = nullptr)
{
    CSteppedWindow window;
    window.View().Run().StopAfter(STOP_AFTER);
    window.Start(QStringLiteral("1"), LAST);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return window.View().Run().StopAsked(); }, SEARCH_WAIT_MS));
    window.Stop();
    AnswerNextFileDialog(strPath);
    window.View().OnCmdMsg(ID_FILE_SAVE_SEARCH, nullptr);
    if (pRows != nullptr)
        *pRows = AllRows(window);
    return ReadKept(strPath);
}

// tessaline-cli's records, without the elapsed column no two runs share.
// The child is spawned, not forked: the thread sanitizer refuses a fork of a
// process with threads.
QStringList CliRecords(std::vector<std::string> arguments, int* pExitCode = nullptr)
{
    arguments.insert(arguments.end(), {"--quiet", "--format", "csv"});
    const SChildResult result = RunChild(TESSALINE_CLI, arguments);
    if (pExitCode != nullptr)
        *pExitCode = result.m_nExitStatus;
    QStringList records;
    for (const QString& strLine : QString::fromStdString(result.m_szOut).split('\n', Qt::SkipEmptyParts))
        records << strLine.left(strLine.lastIndexOf(','));
    return records;
}

TEST(KeptSearch, StoppedSavedOpenedAndContinuedListsWhatOneSearchLists)
{
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("half.json"));
    QStringList savedRows;
    const SCheckpoint kept = SaveHalfWaySearch(strPath, &savedRows);
    EXPECT_EQ(kept.m_nFirst, 1);
    EXPECT_EQ(kept.m_nLast, LAST.toLongLong() - 1) << "the window leaves its Last untested";
    EXPECT_GT(kept.m_nNext, STOP_AFTER);
    EXPECT_LT(kept.m_nNext, kept.m_nLast);
    EXPECT_EQ(kept.m_Records.back().m_Record.m_nNumber, STOP_AFTER);

    CSearchWindow<> opened;
    opened.View().ShowKeptSearch(kept);
    EXPECT_EQ(AllRows(opened), savedRows);
    EXPECT_EQ(opened.Text(IDC_FIRST_EDIT), QStringLiteral("1"));
    EXPECT_EQ(opened.Text(IDC_LAST_EDIT), LAST);
    QString strOffer;
    AnswerNextMessageBox(QMessageBox::Yes, &strOffer);
    opened.Click(IDC_START);
    EXPECT_TRUE(strOffer.contains(QStringLiteral("stopped at %1").arg(kept.m_nNext))) << strOffer.toStdString();
    ASSERT_TRUE(opened.WaitUntilIdle());
    EXPECT_EQ(AllRows(opened), WholeSearchRows(LAST));

    // Finished, the search offers nothing more: Start asks for a new range.
    const QString strWholePath = folder.filePath(QStringLiteral("whole.json"));
    AnswerNextFileDialog(strWholePath);
    opened.View().OnCmdMsg(ID_FILE_SAVE_SEARCH, nullptr);
    const SCheckpoint whole = ReadKept(strWholePath);
    EXPECT_TRUE(whole.IsFinished());
    opened.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(opened.WaitUntilIdle());
    EXPECT_EQ(opened.Rows(IDC_MAXIMUM_LIST), QStringList({"1|1", "2|2", "3|16", "7|52"}));
}

// No still means no: the range dialog asks, and a new search starts there.
TEST(KeptSearch, AnOpenedSearchCanBeSetAsideForANewRange)
{
    QTemporaryDir folder;
    const SCheckpoint kept = SaveHalfWaySearch(folder.filePath(QStringLiteral("half.json")));
    CSearchWindow<> opened;
    opened.View().ShowKeptSearch(kept);
    AnswerNextMessageBox(QMessageBox::Cancel);
    opened.Click(IDC_START);
    EXPECT_TRUE(opened.IsEnabled(IDC_START)) << "Cancel starts nothing";
    QString strOffer;
    AnswerNextMessageBox(QMessageBox::No, &strOffer);
    opened.Start(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_FALSE(strOffer.isEmpty());
    ASSERT_TRUE(opened.WaitUntilIdle());
    EXPECT_EQ(opened.Rows(IDC_LENGTH_LIST), QStringList({"2|1", "3|7", "6|8", "7|16", "9|19"}));
}

// The window's file goes on on the command line, and the command line's
// file, finished or stopped by a signal, opens and goes on in the window:
// the records are those of one search.
TEST(KeptSearch, CarriedBetweenWindowAndCommandLine)
{
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("half.json"));
    SaveHalfWaySearch(strPath);
    const QStringList whole = CliRecords({"records", "1", "299999"});
    ASSERT_GT(whole.size(), 20);
    int nExit = -1;
    EXPECT_EQ(CliRecords({"records", "1", "299999", "--resume", strPath.toStdString()}, &nExit), whole);
    EXPECT_EQ(nExit, 0);

    CSearchWindow<> finished;
    finished.View().ShowKeptSearch(ReadKept(strPath));
    EXPECT_EQ(AllRows(finished), WholeSearchRows(LAST));

    // Stopped by a signal as soon as its checkpoint is there.
    const QString strCliPath = folder.filePath(QStringLiteral("cli.json"));
    CChildProcess cli(TESSALINE_CLI, {"records", "1", "1999999", "--quiet", "--checkpoint", strCliPath.toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(strCliPath); }, SEARCH_WAIT_MS));
    cli.Signal(SIGTERM);
    cli.Wait();
    const SCheckpoint stopped = ReadKept(strCliPath);
    CSearchWindow<> resumed;
    resumed.View().ShowKeptSearch(stopped);
    if (!stopped.IsFinished()) {
        AnswerNextMessageBox(QMessageBox::Yes);
        resumed.Click(IDC_START);
        ASSERT_TRUE(resumed.WaitUntilIdle());
    }
    EXPECT_EQ(AllRows(resumed), WholeSearchRows(QStringLiteral("2000000")));
}

// Saved while it runs: the file holds every record below its next number,
// and goes on to the records of one search.
TEST(KeptSearch, SavedWhileRunning)
{
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("running.json"));
    CSearchWindow<> window;
    window.Start(QStringLiteral("1"), QStringLiteral("999999999999999999"));
    ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 25));
    AnswerNextFileDialog(strPath);
    window.View().OnCmdMsg(ID_FILE_SAVE_SEARCH, nullptr);
    EXPECT_TRUE(window.View().IsSearchRunning());
    window.Stop();
    const SCheckpoint kept = ReadKept(strPath);
    ASSERT_GE(kept.m_Records.size(), 25u);
    EXPECT_LT(kept.m_Records.back().m_Record.m_nNumber, kept.m_nNext);
    EXPECT_EQ(kept.m_nLast, 999999999999999998);

    // Its records are exactly those a search up to its next number finds.
    CSearchWindow<> shorter;
    shorter.Start(QStringLiteral("1"), QString::number(kept.m_nNext));
    ASSERT_TRUE(shorter.WaitUntilIdle());
    CSearchWindow<> opened;
    opened.View().ShowKeptSearch(kept);
    EXPECT_EQ(AllRows(opened), AllRows(shorter));
}

// Closing a searching window asks: Cancel keeps it searching, Save writes the
// search where the user says (a cancelled file dialog keeps the window), and
// Discard closes it; either way the search is stopped.
TEST(KeptSearch, ClosingASearchingWindowAsksToSaveIt)
{
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("closed.json"));
    const struct {
        const char* pszAnswer;
        QMessageBox::StandardButton button;
        QString strFile;  // the file dialog's answer after Save
        bool bCloses;
    } cases[] = {{"Cancel", QMessageBox::Cancel, {}, false},
                 {"Save, then no file", QMessageBox::Save, {}, false},
                 {"Save", QMessageBox::Save, strPath, true},
                 {"Discard", QMessageBox::Discard, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszAnswer);
        CSearchWindow<> window;
        window.Start(QStringLiteral("1"), QStringLiteral("999999999999999999"));
        ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 10));
        QPointer<CTessalineView> pView = window.ViewPointer();
        QString strQuestion;
        AnswerNextModal([&](QWidget* pModal) {
            strQuestion = MessageBoxText(pModal);
            static_cast<QMessageBox*>(pModal)->button(c.button)->click();
            if (c.button == QMessageBox::Save)
                AnswerNextFileDialog(c.strFile);
        });
        EXPECT_EQ(window.Frame().close(), c.bCloses);
        EXPECT_TRUE(strQuestion.contains(QStringLiteral("still running"))) << strQuestion.toStdString();
        ASSERT_FALSE(pView.isNull());
        EXPECT_EQ(pView->IsSearchRunning(), !c.bCloses);
        if (!c.strFile.isEmpty()) {
            EXPECT_GE(ReadKept(c.strFile).m_Records.size(), 10u);
        }
        if (!c.bCloses)
            window.Stop();
    }
}

// A range with no start to test keeps nothing: Save Search is grayed and
// closing the window during its end pause asks nothing.
TEST(KeptSearch, AnEmptyRangeKeepsNothing)
{
    CSearchWindow<> window;
    window.Start(QStringLiteral("5"), QStringLiteral("5"));
    ASSERT_TRUE(window.View().IsSearchRunning());
    SCmdUI ui;
    window.View().OnCmdMsg(ID_FILE_SAVE_SEARCH, &ui);
    EXPECT_FALSE(ui.bEnable);
    window.View().OnCmdMsg(ID_FILE_SAVE_SEARCH, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.Frame().close());
}

// A file that cannot be a kept search is refused with its name and why, and
// left as it was.
TEST(KeptSearch, DamagedOrForeignFilesAreRefused)
{
    QTemporaryDir folder;
    const QString strGood = folder.filePath(QStringLiteral("good.json"));
    SaveHalfWaySearch(strGood);
    QFile goodFile(strGood);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray good = goodFile.readAll();
    QByteArray forged = good;
    forged.replace("\"next\": \"", "\"next\": \"1");
    const struct {
        const char* pszName;
        QByteArray text;
        const char* pszWhy;
    } cases[] = {
        {"empty", {}, "no valid JSON"},
        {"words", "These are not the numbers you are looking for.", "no valid JSON"},
        {"other JSON", "{\"format\": \"something else\"}", "is not a record search checkpoint"},
        {"cut short", good.left(good.size() / 2), "no valid JSON"},
        {"edited", forged, "checksum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strPath = folder.filePath(QString::fromLatin1(c.pszName));
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        QString strMessage;
        EXPECT_FALSE(ReadSearchFile(strPath, strMessage));
        EXPECT_TRUE(strMessage.contains(strPath)) << strMessage.toStdString();
        EXPECT_TRUE(strMessage.contains(QString::fromLatin1(c.pszWhy))) << strMessage.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.text) << "the file is left as it was";
    }
    QString strMessage;
    EXPECT_FALSE(ReadSearchFile(folder.path(), strMessage));
    EXPECT_TRUE(strMessage.contains(QStringLiteral("not a regular file"))) << strMessage.toStdString();
    const QString strPipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(strPipe.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(ReadSearchFile(strPipe, strMessage)) << "a pipe is refused unread, never waited on";
    EXPECT_FALSE(IsSearchFile(strPipe));
    EXPECT_FALSE(ReadSearchFile(folder.filePath(QStringLiteral("missing.json")), strMessage));
    EXPECT_TRUE(strMessage.contains(QStringLiteral("cannot be read"))) << strMessage.toStdString();
    QFile huge(folder.filePath(QStringLiteral("huge.json")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(MAX_SEARCH_FILE_BYTES + 1));
    huge.close();
    EXPECT_FALSE(ReadSearchFile(huge.fileName(), strMessage));
    EXPECT_TRUE(strMessage.contains(QStringLiteral("too large"))) << strMessage.toStdString();
}

}  // namespace
