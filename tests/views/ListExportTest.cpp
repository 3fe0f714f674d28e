// Taking the lists' rows out: the plain digits of grouped numbers, CSV
// quoting, the copy keys and the CSV export of every list, and an export
// that cannot be written.
#include "PathWindow.h"
#include "SearchWindow.h"
#include "SingleWindow.h"
#include "common/DialogInput.h"
#include "common/PopupMenu.h"
#include "platform/shell/ProfileSettings.h"
#include "views/common/GroupedNumber.h"
#include "views/common/ListExport.h"
#include "views/common/ListText.h"
#include "views/maxima/RecordListModel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct SUngroupCase {
    const char* szText;
    const char* szPlain;
};

// Each case pairs a text with what UngroupedNumberText must return. Dots are dropped only when
// they join a leading group of one to six digits to groups of exactly six, as "21.933016" gives
// "21933016". A leading group of seven digits, a short group, a leading, trailing or doubled dot,
// a letter, or an empty text returns the text unchanged.
TEST(UngroupedNumberText, RemovesOnlyTheSeparatorsOfAGroupedNumber)
{
    const SUngroupCase cases[] = {
        {"0", "0"},
        {"999999", "999999"},
        {"1.000000", "1000000"},
        {"21.933016", "21933016"},
        {"2955.783760.070800.781248", "2955783760070800781248"},
        {"123456.000000.000001", "123456000000000001"},
        // Not grouped numbers: left as they are, digits never lost.
        {"1.5", "1.5"},
        {"1234567.000000", "1234567.000000"},
        {".123456", ".123456"},
        {"1.123456.", "1.123456."},
        {"1..123456", "1..123456"},
        {"12a.123456", "12a.123456"},
        {"", ""},
    };
    // The input is streamed after the check so a failing case names itself.
    for (const SUngroupCase& c : cases)
        EXPECT_EQ(UngroupedNumberText(QString::fromLatin1(c.szText)), QString::fromLatin1(c.szPlain)) << c.szText;
}

struct SQuoteCase {
    const char* szText;
    char cSeparator;
    const char* szWritten;
};

// The cases expect quotes only around a cell holding the separator in use, a double quote, CR, LF
// or a leading blank, with inner quotes doubled. "a,b" stays bare under a tab separator, and an
// empty cell stays empty rather than becoming "".
TEST(QuotedCell, QuotesOnlyWhatWouldSplitTheCell)
{
    const SQuoteCase cases[] = {
        {"1234", ',', "1234"},
        {"Max. Value", ',', "Max. Value"},
        {"a,b", ',', "\"a,b\""},
        {"a,b", '\t', "a,b"},
        {"a\tb", '\t', "\"a\tb\""},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"cr\rhere", '\t', "\"cr\rhere\""},
        {" padded", ',', "\" padded\""},
        {"", ',', ""},
    };
    for (const SQuoteCase& c : cases)
        EXPECT_EQ(QuotedCell(QString::fromLatin1(c.szText), QChar::fromLatin1(c.cSeparator)),
                  QString::fromLatin1(c.szWritten))
            << c.szText;
}

// Returns the CListExport the list owns as a child; every test reaches ExportCsv and the export
// action through it.
CListExport& ExportOf(QTreeView& list)
{
    auto* pExport = list.findChild<CListExport*>();
    EXPECT_NE(pExport, nullptr);
    return *pExport;
}

// Gives an empty array when the file cannot be opened, so a missing export fails the comparison
// that follows instead of stopping the test.
QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// The texts of the context menu that a right click on the list opens.
QStringList ContextMenuTexts(QTreeView& list)
{
    // PopupMenuTexts runs the lambda, which emits the list's context-menu signal at (5, 5)
    // directly, without any mouse event.
    return PopupMenuTexts([&list]() { emit list.customContextMenuRequested(QPoint(5, 5)); });
}

// Each test gets a fresh window and its own temporary folder; SetUp stops the test if the folder
// could not be made.
class CPathListExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.isValid()); }

    QString PathOf(const char* szName) const { return m_Folder.filePath(QString::fromLatin1(szName)); }

    CPathWindow m_Window;
    QTemporaryDir m_Folder;
};

TEST_F(CPathListExportTest, CsvHasTheTitlesAndEveryRowInPlainDigits)
{
    // 77031 alone gives one row. Its grouped cell is checked first, so the "21933016" in the CSV
    // shows the export ungroups the shown text. Every line, the last included, ends in CRLF.
    m_Window.Compute(QStringLiteral("77031"), QStringLiteral("77031"));
    ASSERT_EQ(m_Window.Cell(0, 2), QStringLiteral("21.933016"));
    ASSERT_TRUE(ExportOf(m_Window.List()).ExportCsv(PathOf("raw.csv")));
    EXPECT_EQ(QString::fromUtf8(ReadFile(PathOf("raw.csv"))),
              QStringLiteral("Index,Length,Max. Value\r\n77031,350,21933016\r\n"));

    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(ExportOf(m_Window.List()).ExportCsv(PathOf("raw.csv")));
    const QStringList lines = QString::fromUtf8(ReadFile(PathOf("raw.csv"))).split(QStringLiteral("\r\n"));
    // Splitting text that ends in CRLF leaves an empty last element: 1 title line + 10 rows + 1 =
    // 12.
    ASSERT_EQ(lines.size(), 12);  // the titles, ten rows, the empty end
    EXPECT_EQ(lines[1], QStringLiteral("1,0,1"));
    EXPECT_EQ(lines[3], QStringLiteral("3,7,16"));
    EXPECT_EQ(lines[10], QStringLiteral("10,6,16"));
}

TEST_F(CPathListExportTest, CsvFollowsTheModeAndTheSortOrderShown)
{
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    m_Window.ClickButton(IDC_MAX_FREQUENCY);
    m_Window.ClickHeader(1);
    // The expected lines are read off the cells as shown, so the test holds whatever order equal
    // frequencies take.
    m_Window.ClickHeader(1);  // descending by frequency
    QStringList lines;
    for (int nRow = 0; nRow < m_Window.RowCount(); ++nRow)
        lines << m_Window.Cell(nRow, 0) + u',' + m_Window.Cell(nRow, 1);
    ASSERT_TRUE(ExportOf(m_Window.List()).ExportCsv(PathOf("maxima.csv")));
    EXPECT_EQ(QString::fromUtf8(ReadFile(PathOf("maxima.csv"))), QStringLiteral("Maximum Value,Frequency\r\n")
                                                                     + lines.join(QStringLiteral("\r\n"))
                                                                     + QStringLiteral("\r\n"));
    // The first row sorted by descending frequency must be a maximum that occurs 4 times among the
    // starts 1 to 10.
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(",4"))) << lines.first().toStdString();
}

TEST_F(CPathListExportTest, CopyKeysTakeTheSelectedRowsOrEveryRow)
{
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    QTreeView& list = m_Window.List();
    list.setFocus();
    list.clearSelection();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // With nothing selected, Ctrl+C copies the titles and every row, tab-separated and ending in
    // LF, not CSV's CRLF: 1 + 10 rows = 11 newlines.
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("Index\tLength\tMax. Value\n1\t0\t1\n2\t1\t2\n")));
    EXPECT_EQ(Clipboard().count(u'\n'), 11);

    QItemSelectionModel* pSelection = list.selectionModel();
    const auto eRows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    // Rows are selected 6 before 2 but copied in list order, so 3 comes before 7; Ctrl+Insert
    // copies as Ctrl+C does.
    pSelection->select(list.model()->index(6, 0), eRows);
    pSelection->select(list.model()->index(2, 0), eRows);
    QTest::keyClick(&list, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("Index\tLength\tMax. Value\n3\t7\t16\n7\t16\t52\n"));
}

TEST_F(CPathListExportTest, ContextMenuOffersCopyAndExport)
{
    // Before any computation both actions are disabled, which PopupMenuTexts writes as "(grayed)".
    EXPECT_EQ(ContextMenuTexts(m_Window.List()),
              QStringList({QStringLiteral("Copy (grayed)"), QStringLiteral("Export as CSV... (grayed)")}));
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(ContextMenuTexts(m_Window.List()),
              QStringList({QStringLiteral("Copy"), QStringLiteral("Export as CSV...")}));
}

// The dialog offers the mode and the range as the name, adds ".csv" to a
// name typed without it, and starts where the last export went.
TEST_F(CPathListExportTest, ExportDialogRemembersTheFolder)
{
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    QString strOffered;
    // The handler runs on the next modal widget, the file dialog that triggering the export action
    // opens.
    AnswerNextModal([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        ASSERT_NE(pDialog, nullptr);
        // value(0) yields an empty string if the dialog proposes no file, which then fails the
        // endsWith check.
        strOffered = pDialog->selectedFiles().value(0);
        pDialog->selectFile(PathOf("chosen"));  // typed without a suffix
        static_cast<QDialog*>(pDialog)->accept();
    });
    ExportOf(m_Window.List()).m_pExportAction->trigger();
    EXPECT_TRUE(strOffered.endsWith(QStringLiteral("Raw Data 1-10.csv"))) << strOffered.toStdString();
    EXPECT_TRUE(ReadFile(PathOf("chosen.csv")).startsWith("Index,Length,Max. Value\r\n1,0,1\r\n"));
    // An accepted export stores its folder in the profile under Export/Folder; the second dialog
    // must open there.
    EXPECT_EQ(GetProfileString(QStringLiteral("Export"), QStringLiteral("Folder")),
              QDir(m_Folder.path()).absolutePath());

    AnswerNextModal([&](QWidget* pModal) {
        strOffered = static_cast<QFileDialog*>(pModal)->directory().absolutePath();
        // Only the start folder is read; rejecting the dialog writes no file.
        static_cast<QDialog*>(pModal)->reject();
    });
    ExportOf(m_Window.List()).m_pExportAction->trigger();
    EXPECT_EQ(strOffered, QDir(m_Folder.path()).absolutePath());
}

// A folder that is a file cannot hold the export, whoever runs the test: a
// message names the file and the reason, and nothing is left behind.
TEST_F(CPathListExportTest, UnwritableFileIsReportedAndLeavesNothing)
{
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    QFile blocker(PathOf("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Opening a path below a regular file fails even for root, so this case needs no permission
    // changes.
    const QString strPath = PathOf("blocker") + QStringLiteral("/raw.csv");
    CMessageBoxWatch watch;
    EXPECT_FALSE(ExportOf(m_Window.List()).ExportCsv(strPath));
    ASSERT_EQ(watch.Texts().size(), 1);
    const QString strMessage = watch.Texts().first();
    EXPECT_TRUE(strMessage.contains(QDir::toNativeSeparators(strPath))) << strMessage.toStdString();
    // The extra 40 characters require the message to give a reason besides the path.
    EXPECT_GT(strMessage.size(), QDir::toNativeSeparators(strPath).size() + 40) << strMessage.toStdString();
    // Hidden entries are listed too, so a leftover dot-named temporary file would show here.
    EXPECT_EQ(QDir(m_Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("blocker")}));
}

// Root writes into any folder through its permission override; this
// thread gives the override up while the object lives (capabilities belong
// to the thread), so the folder's mode holds for root too.
class CWithoutPermissionOverride {
public:
    CWithoutPermissionOverride()
    {
        // The header asks for version 3, which fills two data structs, one per 32 bits of
        // capabilities. If the read fails, nothing is changed and the destructor restores nothing.
        if (::syscall(SYS_capget, &m_Header, m_Saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_Saved[0], m_Saved[1]};
        // All three capability numbers are below 32, so word 0 holds them. Only the effective set
        // is cleared; the permitted set keeps them, which lets the destructor's capset raise them
        // again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_bDropped = ::syscall(SYS_capset, &m_Header, reduced) == 0;
    }
    ~CWithoutPermissionOverride()
    {
        if (m_bDropped)
            ::syscall(SYS_capset, &m_Header, m_Saved);
    }

private:
    // A pid of 0 in the header means the calling thread.
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[2]{};
    bool m_bDropped = false;
};

// Without write permission on the folder: refused, the old file kept, no
// temporary file left.
TEST_F(CPathListExportTest, FolderWithoutWritePermissionKeepsTheOldFile)
{
    m_Window.Compute(QStringLiteral("1"), QStringLiteral("10"));
    QFile old(PathOf("raw.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The owner can read and enter the folder but not create or rename files in it.
    ASSERT_TRUE(QFile::setPermissions(m_Folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool bExported = true;
    CMessageBoxWatch watch;
    {
        // The block ends right after the export, so the override is back before the permissions
        // are restored and the checks run.
        const CWithoutPermissionOverride asAnyUser;
        bExported = ExportOf(m_Window.List()).ExportCsv(PathOf("raw.csv"));
    }
    // Write permission is restored before the checks, so the temporary folder can still be removed
    // if a check fails.
    QFile::setPermissions(m_Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(bExported);
    EXPECT_EQ(watch.Texts().size(), 1);
    // The old content must survive, so the export may not truncate the target in place; the
    // listing then shows no temporary file was left.
    EXPECT_EQ(ReadFile(PathOf("raw.csv")), "old");
    EXPECT_EQ(QDir(m_Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("raw.csv")}));
}

using CSingleListExportTest = CSingleWindowTest;

// The list opens on the maximum, selected: Copy takes that row, the export
// every row.
TEST_F(CSingleListExportTest, CopyTakesTheMaximumRowAndExportTakesAll)
{
    Compute(QStringLiteral("77031"));
    QTreeView& list = List();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // The current row is the maximum's, and its value is copied ungrouped; its index is read from
    // the list rather than assumed.
    const QString strMaximumRow = Cell(list.currentIndex().row(), 0) + QStringLiteral("\t21933016\n");
    EXPECT_EQ(Clipboard(), QStringLiteral("Index\tValue\n") + strMaximumRow);

    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("sequence.csv"));
    ASSERT_TRUE(ExportOf(list).ExportCsv(strPath));
    const QList<QByteArray> lines = ReadFile(strPath).split('\n');
    // Splitting on LF leaves each CR at the line's end: 1 title + 351 values (indices 0 to 350) +
    // the empty end = 353.
    ASSERT_EQ(lines.size(), 353);  // the titles, 351 values, the empty end
    EXPECT_EQ(lines[0], "Index,Value\r");
    EXPECT_EQ(lines[1], "0,77031\r");
    EXPECT_EQ(lines[351], "350,1\r");
}

TEST(RecordListExport, BothRecordListsExportPlainDigits)
{
    CSearchWindow<> window;
    QTemporaryDir folder;
    for (int nId : {IDC_MAXIMUM_LIST, IDC_LENGTH_LIST}) {
        auto* pList = window.View().GetDlgItemAs<QTreeView>(nId);
        ASSERT_NE(pList, nullptr);
        auto* pRows = static_cast<CRecordListModel*>(pList->model());
        // The rows are appended straight to the model, so no search is needed; both lists share
        // the "Number" title and differ in the second.
        pRows->Append(QStringLiteral("1.234567"), QStringLiteral("2955.783760.070800.781248"));
        const QString strPath = folder.filePath(QString::number(nId) + QStringLiteral(".csv"));
        ASSERT_TRUE(ExportOf(*pList).ExportCsv(strPath));
        const QByteArray title = nId == IDC_MAXIMUM_LIST ? "Max. Value" : "Length";
        EXPECT_EQ(ReadFile(strPath), "Number," + title + "\r\n1234567,2955783760070800781248\r\n");
    }
}

// Shift+click, Ctrl+click and Shift+End extend the selection of a record
// list, and Ctrl+C copies the rows so chosen.
TEST(RecordListExport, ShiftAndCtrlExtendTheRowsCopied)
{
    CSearchWindow<> window;
    window.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(window.WaitUntilIdle());
    QTreeView& list = window.List(IDC_MAXIMUM_LIST);  // 1, 2, 3 and 7
    list.setFocus();
    // The row is scrolled into view first so its visual rectangle lies inside the viewport being
    // clicked.
    const auto clickRow = [&list](int nRow, Qt::KeyboardModifiers eModifiers) {
        const QModelIndex index = list.model()->index(nRow, 0);
        list.scrollTo(index);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, eModifiers, list.visualRect(index).center());
    };
    // Drops the title line and joins the copied rows with spaces, keeping each row's tab.
    const auto copied = [&list]() {
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        return Clipboard().split(u'\n', Qt::SkipEmptyParts).mid(1).join(u' ');
    };
    clickRow(0, Qt::NoModifier);
    clickRow(1, Qt::ShiftModifier);
    EXPECT_EQ(copied(), QStringLiteral("1\t1 2\t2"));
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(copied(), QStringLiteral("1\t1 2\t2 7\t52"));
    // A plain click resets the selection to row 1; Shift+End then extends it to the last row,
    // giving rows 1 to 3.
    clickRow(1, Qt::NoModifier);
    QTest::keyClick(&list, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(copied(), QStringLiteral("2\t2 3\t16 7\t52"));
}

}  // namespace
