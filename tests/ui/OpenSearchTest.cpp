// Kept record searches open in a record-search window from File > Open
// Search..., from the command line and dropped on the main window; a file
// that cannot be opened is named with the reason and opens nothing.
#include "ShellFixture.h"
#include "common/DialogInput.h"
#include "common/ModalHelper.h"

#include "engine/Checkpoint.h"
#include "engine/RecordScan.h"
#include "res/resource.h"
#include "views/maxima/TessalineView.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The records a search finds, kept with no time.
class CRecordCollector : public IRecordScanSink {
public:
    // Each found record is stored with a time of 0, so a checkpoint made from these records
    // carries no per-record timing.
    void OnRecord(const SFoundRecord& record) override { m_Records.push_back({record, 0}); }
    void OnBlockDone(int64_t) override {}
    std::vector<STimedRecord> m_Records;
};

// A search of 1 .. 99 stopped at 50, as the command line would keep it.
QString WriteKeptSearch(const QTemporaryDir& folder, const QString& strName)
{
    // Scans records from 1 with m_nEnd at 50, so the kept checkpoint holds only what a search
    // stopped at 50 had found.
    CRecordCollector collector;
    SRecordScanJob job;
    job.m_nFirst = 1;
    job.m_nEnd = 50;
    ScanRecords(job, collector);
    // The checkpoint's fields in order: 1 and 99 bound the search, 50 is read back as m_nNext,
    // 1234 as m_nElapsedMs, then the collected records.
    const std::string szText = CheckpointToText(SCheckpoint{1, 99, 50, 1234, collector.m_Records});
    const QString strPath = folder.filePath(strName);
    QFile file(strPath);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function; a failed open
    // is reported and the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(szText.data(), qint64(szText.size()));
    return strPath;
}

// Writes the given bytes as they are, for files that are damaged or not checkpoints at all.
QString WriteText(const QTemporaryDir& folder, const QString& strName, const QByteArray& text)
{
    const QString strPath = folder.filePath(strName);
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return strPath;
}

class COpenSearchTest : public CShellTest {
protected:
    // Counts the child frames opened with the record-search template.
    int MaximaWindows() const { return CountOfType(IDR_MAXIMA_TYPE); }
    // The record-search view of the active window.
    CTessalineView* ActiveSearchView() const
    {
        // Null both when no child frame is active and when the active view is not a
        // CTessalineView.
        CChildFrame* pFrame = Frame()->GetActiveChildFrame();
        return pFrame != nullptr ? qobject_cast<CTessalineView*>(pFrame->GetActiveView()) : nullptr;
    }
    // Sends a drag enter first, as a real drag would, and requires it to be accepted before the
    // drop is delivered to the main frame.
    void Drop(const QString& strPath)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(strPath)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &drop);
    }

    // Each test gets its own temporary folder, which is removed with the fixture.
    QTemporaryDir m_Folder;
};

TEST_F(COpenSearchTest, AKeptSearchOpensFromTheCommandLineTheMenuAndADrop)
{
    const QString strKept = WriteKeptSearch(m_Folder, QStringLiteral("kept.json"));
    // The kept search is given as a start-up argument.
    Start({strKept});
    EXPECT_EQ(MaximaWindows(), 1);
    EXPECT_EQ(CountOfType(IDR_SINGLE_TYPE), 0) << "the file opens as a search, not as a document";
    ASSERT_NE(ActiveSearchView(), nullptr);
    // The stored bound 99 is expected to show as 100 in the view.
    EXPECT_EQ(ActiveSearchView()->GetDlgItemText(IDC_LAST_EDIT), QStringLiteral("100"));
    const std::optional<SCheckpoint> shown = ActiveSearchView()->KeptSearch();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->m_nNext, 50);
    EXPECT_EQ(shown->m_nElapsedMs, 1234);

    // The answer must be set before the command, since the file dialog is modal and would
    // otherwise block.
    AnswerNextFileDialog(strKept);
    Frame()->SendCommand(ID_FILE_OPEN_SEARCH);
    EXPECT_EQ(MaximaWindows(), 2);

    // Dropping the same file again opens a third window, so an already open search is not reused.
    Drop(strKept);
    EXPECT_EQ(MaximaWindows(), 3);
}

TEST_F(COpenSearchTest, AFileThatCannotBeOpenedIsNamedAndOpensNothing)
{
    // The text stops in the middle of a key, so it is not complete JSON.
    const QString strDamaged
        = WriteText(m_Folder, QStringLiteral("damaged.json"), "{\"format\": \"tessaline records checkpoint\", \"vers");
    // Plain numbers, not JSON, which is expected to be reported as not a checkpoint.
    const QString strForeign = WriteText(m_Folder, QStringLiteral("notes.txt"), "3 10 5 16 8 4 2 1");
    // Created before Start so that the message shown during start-up is counted.
    CMessageBoxWatch boxes;
    Start({strDamaged});
    ASSERT_TRUE(boxes.WaitForCount(1));
    EXPECT_TRUE(boxes.Texts().constLast().contains(strDamaged)) << boxes.Texts().constLast().toStdString();
    // No child frame at all, so the usual first window is not opened either when the argument
    // fails.
    EXPECT_EQ(Frame()->GetChildFrames().size(), 0) << "the program starts without the search";

    AnswerNextFileDialog(strForeign);
    Frame()->SendCommand(ID_FILE_OPEN_SEARCH);
    ASSERT_TRUE(boxes.WaitForCount(2));
    EXPECT_TRUE(boxes.Texts().constLast().contains(QStringLiteral("not a checkpoint")))
        << boxes.Texts().constLast().toStdString();
    Drop(strForeign);
    // A dropped foreign file gives a third message and still opens nothing.
    ASSERT_TRUE(boxes.WaitForCount(3));
    EXPECT_EQ(Frame()->GetChildFrames().size(), 0);
}

// Any other file given on the command line is still a document, as before.
TEST_F(COpenSearchTest, AnyOtherFileOnTheCommandLineStaysADocument)
{
    // Text that is not a kept search opens in a single-sequence window instead of a search.
    Start({WriteText(m_Folder, QStringLiteral("notes.txt"), "27")});
    EXPECT_EQ(CountOfType(IDR_SINGLE_TYPE), 1);
    EXPECT_EQ(MaximaWindows(), 0);
}

}  // namespace
