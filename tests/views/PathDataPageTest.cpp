// The multiple sequences window's data page as a user drives it: Compute
// through the range dialog, the records, the three list modes, sorting by a
// header click, tab switches, refusals and resizing.
#include "PathWindow.h"

#include "platform/dialogs/DialogControls.h"
#include "views/paths/PathDataPage.h"
#include "views/paths/PathListModel.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The six record edits, in the order Fields returns their texts: first and last of the range, the
// maximum and where it occurs, the longest length and where it occurs.
const int RECORD_FIELDS[]
    = {IDC_FIRST_EDIT, IDC_LAST_EDIT, IDC_MAXIMUM_EDIT, IDC_MAXIMUM_AT_EDIT, IDC_LENGTH_EDIT, IDC_LENGTH_AT_EDIT};

// Reads the record fields in RECORD_FIELDS order, so a whole record can be compared with one
// QStringList.
QStringList Fields(CPathWindow& window)
{
    QStringList texts;
    for (int nId : RECORD_FIELDS)
        texts << window.Field(nId);
    return texts;
}

// Returns the first index for which fnTest holds, or EntryCount() when none does.
template <typename FTest>
int64_t FirstEntryWhere(const CPathStatistics& statistics, FTest fnTest)
{
    int64_t i = 0;
    while (i < statistics.EntryCount() && !fnTest(i))
        ++i;
    return i;
}

// Sorts the list by nColumn ascending, whatever was clicked before in any
// window: a click on another column always sorts ascending.
void SortAscending(CPathWindow& window, int nColumn)
{
    // A click on any other column first makes the next click on nColumn a change of column, and
    // that always sorts ascending, whatever direction was shared before.
    window.ClickHeader(nColumn == 0 ? 1 : 0);
    window.ClickHeader(nColumn);
}

}  // namespace

TEST(PathDataPage, newWindowIsEmptyWithRawDataChosen)
{
    CPathWindow window;
    EXPECT_EQ(QString("Sequences Attributes"), window.Frame().windowTitle());
    QTabBar* pTabs = window.View().TabCtrl()->TabBar();
    ASSERT_EQ(2, pTabs->count());
    EXPECT_EQ(QString("Paths Data"), pTabs->tabText(0));
    EXPECT_EQ(QString("Paths Graph"), pTabs->tabText(1));
    EXPECT_TRUE(window.DataPage().isVisible());
    EXPECT_FALSE(window.View().m_GraphPage.isVisible());

    // Six empty texts: a new window shows no record until Compute runs.
    EXPECT_EQ(QStringList({"", "", "", "", "", ""}), Fields(window));
    EXPECT_EQ(0, window.RowCount());
    EXPECT_EQ(QStringList({"Index", "Length", "Max. Value"}), window.Headers());
    QHeaderView* pHeader = window.List().header();
    // A section must be at least as wide as its hint, so no header title is cut off.
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        EXPECT_GE(pHeader->sectionSize(nColumn), pHeader->sectionSizeHint(nColumn)) << "titles fit";
    EXPECT_FALSE(window.IsEnabled(IDC_RAW_DATA));
    EXPECT_TRUE(window.IsEnabled(IDC_LENGTH_FREQUENCY));
    EXPECT_TRUE(window.IsEnabled(IDC_MAX_FREQUENCY));
    EXPECT_FALSE(window.DataPage().m_Progress->isVisible());
}

TEST(PathDataPage, computeOneToTenShowsRecordsAndEveryListMode)
{
    CPathWindow window;
    window.Compute("1", "10");
    // For 1..10 the longest path is 19 steps, at 9, and the highest value reached is 52, at 7.
    EXPECT_EQ(QStringList({"1", "10", "52", "7", "19", "9"}), Fields(window));
    EXPECT_FALSE(window.DataPage().m_Progress->isVisible());
    // The bar's maximum is Last - First, 10 - 1 = 9.
    EXPECT_EQ(9, window.DataPage().m_Progress->maximum());

    ASSERT_EQ(10, window.RowCount());
    // Row 0 is index 1, which has length 0 and maximum 1; row 2 is index 3: 3→10→5→16→8→4→2→1
    // takes 7 steps and reaches 16.
    EXPECT_EQ(QStringList({"1", "0", "1"}), window.Row(0));
    EXPECT_EQ(QStringList({"3", "7", "16"}), window.Row(2));

    window.ClickButton(IDC_LENGTH_FREQUENCY);
    EXPECT_EQ(QStringList({"Length", "Frequency"}), window.Headers());
    // Every length in 1..10 occurs exactly once, so there are ten rows, each with frequency 1,
    // listed in the order indexes 1..10 first reach them.
    EXPECT_EQ(QStringList({"0", "1", "7", "2", "5", "8", "16", "3", "19", "6"}), window.Column(0));
    EXPECT_EQ(QStringList(10, "1"), window.Column(1));
    EXPECT_TRUE(window.IsEnabled(IDC_RAW_DATA));
    EXPECT_FALSE(window.IsEnabled(IDC_LENGTH_FREQUENCY));

    window.ClickButton(IDC_MAX_FREQUENCY);
    EXPECT_EQ(QStringList({"Maximum Value", "Frequency"}), window.Headers());
    // The maxima of 1..10 are 1,2,16,4,16,16,52,8,52,16, which gives six distinct values; 16 is
    // the third value to appear and occurs four times, at 3, 5, 6 and 10.
    ASSERT_EQ(6, window.RowCount());
    EXPECT_EQ(QStringList({"16", "4"}), window.Row(2));
    EXPECT_TRUE(window.IsEnabled(IDC_RAW_DATA));
    EXPECT_TRUE(window.IsEnabled(IDC_LENGTH_FREQUENCY));
    EXPECT_FALSE(window.IsEnabled(IDC_MAX_FREQUENCY));
    EXPECT_EQ(QStringList({"1", "10", "52", "7", "19", "9"}), Fields(window)) << "the records stay";

    window.ClickButton(IDC_RAW_DATA);
    EXPECT_EQ(QStringList({"Index", "Length", "Max. Value"}), window.Headers());
    EXPECT_EQ(10, window.RowCount());
}

TEST(PathDataPage, maximaAreGroupedBySixDigits)
{
    CPathWindow window;
    window.Compute("999999999999999998", "999999999999999999");
    // 2955783760070800781248 grouped by six digits from the right reads 2955.783760.070800.781248.
    EXPECT_EQ(QString("2955.783760.070800.781248"), window.Field(IDC_MAXIMUM_EDIT));
    EXPECT_EQ(QString("999999999999999999"), window.Field(IDC_MAXIMUM_AT_EDIT));
    EXPECT_EQ(QString("2955.783760.070800.781248"), window.Cell(1, 2));
    EXPECT_EQ(QString("999999999999999999"), window.Cell(1, 0));
}

TEST(PathDataPage, columnsFitTheirWidestCell)
{
    CPathWindow window;
    window.Compute("999999999999999990", "999999999999999999");
    QTreeView& list = window.List();
    for (int nColumn = 0; nColumn < 3; ++nColumn) {
        for (int nRow = 0; nRow < window.RowCount(); ++nRow) {
            const QModelIndex index = list.model()->index(nRow, nColumn);
            EXPECT_GE(list.columnWidth(nColumn), list.sizeHintForIndex(index).width())
                << "row " << nRow << " column " << nColumn;
        }
    }
}

TEST(PathDataPage, headerClicksSortAscendingThenDescendingThenAnotherColumnAscending)
{
    CPathWindow window;
    window.Compute("1", "10");
    SortAscending(window, 1);
    // Ascending by length: 1(0), 2(1), 4(2), 8(3), 5(5), 10(6), 3(7), 6(8), 7(16), 9(19).
    EXPECT_EQ(QStringList({"0", "1", "2", "3", "5", "6", "7", "8", "16", "19"}), window.Column(1));
    EXPECT_EQ(QStringList({"1", "2", "4", "8", "5", "10", "3", "6", "7", "9"}), window.Column(0))
        << "the rows move with their keys";

    window.ClickHeader(1);
    EXPECT_EQ(QStringList({"19", "16", "8", "7", "6", "5", "3", "2", "1", "0"}), window.Column(1));

    window.ClickHeader(2);
    // A new column sorts ascending. The four 16s and the two 52s are ties, and index 1 with
    // maximum 1 comes first.
    EXPECT_EQ(QStringList({"1", "2", "4", "8", "16", "16", "16", "16", "52", "52"}), window.Column(2));
    EXPECT_EQ(QStringList({"1", "0", "1"}), window.Row(0));
}

TEST(PathDataPage, sortKeysCompareByLengthThenCharacterCodes)
{
    struct SCase {
        const char* a;
        const char* b;
        int nAscending;  // sign of the ascending order
    };
    // Keys compare by length before characters, so the eight-character "1.000000" sorts after the
    // six-character "999999". Keys of equal length compare by character codes, and the descending
    // flag negates the result.
    const SCase cases[] = {
        {"999999", "1.000000", -1},
        {"1.000000", "1.000001", -1},
        {"9", "10", -1},
        {"52", "16", 1},
        {"16", "16", 0},
        {"", "0", -1},
    };
    // Reduces any comparison result to -1, 0 or 1, so only the sign is checked.
    auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.nAscending, sign(CPathListModel::CompareSortKeys(c.a, c.b, false))) << c.a << " " << c.b;
        EXPECT_EQ(-c.nAscending, sign(CPathListModel::CompareSortKeys(c.a, c.b, true))) << c.a << " " << c.b;
    }
}

TEST(PathDataPage, sortingAFrequencyTableKeepsCountsWithTheirValues)
{
    CPathWindow window;
    window.Compute("1", "10");
    window.ClickButton(IDC_MAX_FREQUENCY);
    SortAscending(window, 1);
    // The second click on the frequency column sorts descending: 16 occurs 4 times and 52 occurs
    // twice, so they take the first two rows.
    window.ClickHeader(1);
    EXPECT_EQ(QStringList({"16", "4"}), window.Row(0));
    EXPECT_EQ(QStringList({"52", "2"}), window.Row(1));
}

// Section -1 marks "no arrow"; the order field has no meaning then.
constexpr std::pair<int, Qt::SortOrder> NO_ARROW{-1, Qt::AscendingOrder};

// The column and direction a header's arrow shows, NO_ARROW for none.
std::pair<int, Qt::SortOrder> Indicator(CPathWindow& window)
{
    const QHeaderView* pHeader = window.List().header();
    // A header can show its indicator with no column chosen, so a negative section also counts as
    // no arrow.
    if (!pHeader->isSortIndicatorShown() || pHeader->sortIndicatorSection() < 0)
        return NO_ARROW;
    return {pHeader->sortIndicatorSection(), pHeader->sortIndicatorOrder()};
}

// The direction of the next click is shared; each header's arrow shows the
// order its own rows are in.
TEST(PathDataPage, sortDirectionIsSharedByEveryWindowAndOutlivesComputations)
{
    CPathWindow first;
    first.Compute("1", "10");
    SortAscending(first, 1);
    EXPECT_EQ(std::pair(1, Qt::AscendingOrder), Indicator(first));

    CPathWindow second;
    second.Compute("1", "10");
    EXPECT_EQ(NO_ARROW, Indicator(second)) << "a new list is not sorted yet";
    // The direction is shared with the first window, whose last click sorted column 1 ascending,
    // so this first click on column 1 here sorts descending.
    second.ClickHeader(1);
    EXPECT_EQ(QString("19"), second.Cell(0, 1)) << "the column sorted last flips to descending";
    EXPECT_EQ(std::pair(1, Qt::DescendingOrder), Indicator(second));
    EXPECT_EQ(std::pair(1, Qt::AscendingOrder), Indicator(first)) << "the other list's rows stay as they are";

    // Recomputing lists the rows unsorted and removes the arrow, but the shared direction remains
    // descending from the second window, so the next click sorts ascending.
    first.Compute("1", "10");
    EXPECT_EQ(QString("0"), first.Cell(0, 1)) << "a new computation lists unsorted";
    EXPECT_EQ(NO_ARROW, Indicator(first));
    first.ClickHeader(1);
    EXPECT_EQ(QString("0"), first.Cell(0, 1)) << "and the next click flips back to ascending";
    EXPECT_EQ(QString("19"), first.Cell(9, 1));
}

// Another list mode fills its rows anew: no arrow from the list before.
TEST(PathDataPage, switchingTheListModeLeavesNoStaleArrow)
{
    CPathWindow window;
    window.Compute("1", "10");
    SortAscending(window, 1);
    // Each mode switch fills the rows anew, so none of the three modes may keep an arrow.
    for (int nButton : {IDC_LENGTH_FREQUENCY, IDC_MAX_FREQUENCY, IDC_RAW_DATA}) {
        window.ClickButton(nButton);
        EXPECT_EQ(NO_ARROW, Indicator(window)) << nButton;
    }
    window.ClickHeader(0);
    EXPECT_EQ(0, Indicator(window).first);
}

TEST(PathDataPage, switchingToTheGraphAndBackKeepsTheListAndItsOrder)
{
    CPathWindow window;
    window.Compute("1", "10");
    // Column 2 ascending, then descending; the tab switches must leave this order as it is.
    SortAscending(window, 2);
    window.ClickHeader(2);
    const QStringList before = window.Column(0);
    window.View().SelectTab(1);
    EXPECT_FALSE(window.DataPage().isVisible());
    EXPECT_TRUE(window.View().m_GraphPage.isVisible());
    window.View().SelectTab(0);
    EXPECT_TRUE(window.DataPage().isVisible());
    EXPECT_EQ(before, window.Column(0));
    EXPECT_EQ(QString("52"), window.Field(IDC_MAXIMUM_EDIT));
}

TEST(PathDataPage, emptyPageStaysEmptyAcrossTabSwitchesBeforeCompute)
{
    CPathWindow window;
    // Switching modes and tabs with no statistics must not fill any field or row.
    window.ClickButton(IDC_LENGTH_FREQUENCY);
    window.ClickButton(IDC_RAW_DATA);
    window.View().SelectTab(1);
    window.View().SelectTab(0);
    EXPECT_EQ(QStringList({"", "", "", "", "", ""}), Fields(window));
    EXPECT_EQ(0, window.RowCount());
}

struct SRefusedCase {
    const char* pszName;
    const char* pszFirst;
    const char* pszLast;
    // A null message means the dialog is cancelled; otherwise OK is pressed, and the dialog must
    // refuse with exactly this text.
    const char* pszMessage;  // null: Cancel instead of OK
};

void PrintTo(const SRefusedCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class PathDataPageRefusal : public ::testing::TestWithParam<SRefusedCase> {};

TEST_P(PathDataPageRefusal, changesNothing)
{
    const SRefusedCase& c = GetParam();
    CPathWindow window;
    window.Compute("1", "10");
    SortAscending(window, 1);
    // The list is sorted descending before the refusal, so the order check below would notice a
    // refill, which lists rows unsorted.
    window.ClickHeader(1);
    const QStringList fields = Fields(window);
    const QStringList order = window.Column(0);
    if (c.pszMessage == nullptr) {
        window.CancelCompute(c.pszFirst, c.pszLast);
    } else {
        QString message;
        QStringList kept;
        window.Compute(c.pszFirst, c.pszLast, &message, &kept);
        EXPECT_EQ(QString(c.pszMessage), message);
        EXPECT_EQ(QStringList({c.pszFirst, c.pszLast}), kept) << "the dialog stays open as typed";
    }
    EXPECT_EQ(fields, Fields(window));
    EXPECT_EQ(order, window.Column(0));
    // The stored range stays 1..10, not just what is shown.
    EXPECT_EQ(1, window.View().m_Data.m_Record.First());
    EXPECT_EQ(10, window.View().m_Data.m_Record.Last());
    EXPECT_FALSE(window.DataPage().m_Progress->isVisible());
}

// 250002 - 1 = 250001 is above 250000. An empty first number is reported before the width of the
// range, as emptyFirstOfAWideRange shows.
INSTANTIATE_TEST_SUITE_P(Cases, PathDataPageRefusal,
                         ::testing::Values(SRefusedCase{"cancel", "1", "20", nullptr},
                                           SRefusedCase{"tooWide", "1", "250002", "Maximum Range Allowed is 250000 "},
                                           SRefusedCase{"firstZero", "0", "10", "The first number must be 1 or more."},
                                           SRefusedCase{"firstEmpty", "", "10", "Please enter the first number."},
                                           SRefusedCase{"emptyFirstOfAWideRange", "", "250001",
                                                        "Please enter the first number."},
                                           SRefusedCase{"lastBelowFirst", "5", "1",
                                                        "The last number must not be smaller than the first number."}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(PathDataPage, rangeDialogOffersTheCurrentRange)
{
    CPathWindow window;
    QStringList offered;
    // Records the range the dialog offers as "first..last", then rejects the dialog, so nothing is
    // computed.
    auto answer = [&offered](QWidget* pDialog) {
        auto* dialog = static_cast<CDialog*>(pDialog);
        offered << dialog->GetDlgItemText(IDC_FIRST_EDIT) + ".." + dialog->GetDlgItemText(IDC_LAST_EDIT);
        dialog->reject();
    };
    AnswerNextModal(answer);
    window.ClickButton(IDC_COMPUTE);
    window.Compute("5", "17");
    AnswerNextModal(answer);
    window.ClickButton(IDC_COMPUTE);
    // Before any computation the dialog offers 1..1000; afterwards it offers the range last
    // computed.
    EXPECT_EQ(QStringList({"1..1000", "5..17"}), offered);
}

// The list and its group take the room of a larger page, right and down;
// the buttons above the list keep their place.
TEST(PathDataPage, listAndResultsGroupFollowThePageSize)
{
    CPathWindow window;
    CPathDataPage& page = window.DataPage();
    const QSize least = page.TemplateSize();
    QWidget* pTab = window.View().TabCtrl();
    const std::vector<int> ids = {IDC_LIST, IDC_RESULTS_GROUP, IDC_MAX_FREQUENCY};
    std::vector<QRect> atLeast;
    for (int nId : ids)
        atLeast.push_back(CDialogControls::TemplateRect(page.GetDlgItem(nId)));
    window.Frame().resize(880, 640);
    QApplication::processEvents();
    // The page fills the tab with a 10-pixel margin left, right and bottom and 30 pixels at the
    // top, so width is tab - 20 and height is tab - 40.
    EXPECT_EQ(QRect(10, 30, pTab->width() - 20, pTab->height() - 40), page.geometry());
    // Growth beyond the template size; the list and the group grow by exactly this at their right
    // and bottom edges.
    const QSize extra = page.size() - least;
    ASSERT_GT(extra.width(), 0);
    ASSERT_GT(extra.height(), 0);
    EXPECT_EQ(atLeast[0].adjusted(0, 0, extra.width(), extra.height()), page.GetDlgItem(IDC_LIST)->geometry());
    EXPECT_EQ(atLeast[1].adjusted(0, 0, extra.width(), extra.height()), page.GetDlgItem(IDC_RESULTS_GROUP)->geometry());
    // The mode button stays at its template rectangle and neither moves nor grows.
    EXPECT_EQ(atLeast[2], page.GetDlgItem(IDC_MAX_FREQUENCY)->geometry());
}

// The bar is shown while Compute reports and while the list fills, scaled to
// Last - First, and hidden once the list is filled. A range of one block
// reports its end only; the raw list fills at once, so its bar goes straight
// to the end.
TEST(PathDataPage, progressBarShowsWhileComputingAndFillingThenHides)
{
    CPathWindow window;
    QProgressBar* pBar = window.DataPage().m_Progress;
    struct SStep {
        bool bVisible;
        int nMaximum;
        int nValue;
    };
    std::vector<SStep> steps;
    QObject::connect(pBar, &QProgressBar::valueChanged, [&](int nValue) {
        steps.push_back({pBar->isVisible(), pBar->maximum(), nValue});
    });
    window.Compute("1", "10");
    std::vector<int> positions;
    for (const SStep& step : steps) {
        // Values below 1 are skipped because each stage starts the bar again at 0.
        if (step.nValue < 1)
            continue;
        EXPECT_TRUE(step.bVisible) << step.nValue;
        EXPECT_EQ(9, step.nMaximum);
        positions.push_back(step.nValue);
    }
    // 1..10 fits in one block, so computing reports only its end (9), and the raw list fills at
    // once (9 again).
    EXPECT_EQ(std::vector<int>({9, 9}), positions) << "the end of computing, then of filling";
    EXPECT_FALSE(pBar->isVisible());
}

// A full range moves the bar a few times, not once per entry, forward only,
// and each stage leaves it where the entry-by-entry reports left it: full
// after computing, at the first entry of the last row after a frequency
// table.
TEST(PathDataPage, fullRangeMovesTheBarAFewTimesToWhereItAlwaysEnded)
{
    CPathWindow window;
    QProgressBar* pBar = window.DataPage().m_Progress;
    std::vector<int> positions;
    QObject::connect(pBar, &QProgressBar::valueChanged, [&](int nValue) {
        if (nValue > 0)  // each stage starts the bar at 0
            positions.push_back(nValue);
    });
    // The bar may move at most once per block of the largest range, plus two, and only forward; it
    // must end at nLast. The list is then cleared for the next stage.
    auto expectFewForwardTo = [&positions](int nLast) {
        ASSERT_FALSE(positions.empty());
        EXPECT_LE(positions.size(), static_cast<std::size_t>(PATHS_CAPACITY / PATHS_BLOCK + 2));
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        EXPECT_EQ(nLast, positions.back());
        positions.clear();
    };

    window.Compute("1", "250001");
    // 250001 - 1 = 250000 is the bar's maximum, reached by computing and again by the raw list.
    expectFewForwardTo(250000);  // computing, then the raw list at once

    // Where the entry-by-entry scans ended: the first entry of the last row.
    const CPathStatistics& statistics = window.View().m_Data.m_Record;
    // back() is the last row of the frequency table; the scan stops at the first entry whose
    // length, or maximum, equals that row's value.
    const int64_t nLastLength = statistics.LengthFrequencies(nullptr).back().m_Value;
    const int64_t nLastLengthAt
        = FirstEntryWhere(statistics, [&](int64_t i) { return statistics.LengthAt(i) == nLastLength; });
    const CWideNumber lastMaximum = statistics.MaximumFrequencies(nullptr).back().m_Value;
    const int64_t nLastMaximumAt
        = FirstEntryWhere(statistics, [&](int64_t i) { return statistics.MaximumAt(i) == lastMaximum; });
    window.ClickButton(IDC_LENGTH_FREQUENCY);
    expectFewForwardTo(static_cast<int>(nLastLengthAt));
    window.ClickButton(IDC_MAX_FREQUENCY);
    expectFewForwardTo(static_cast<int>(nLastMaximumAt));
    EXPECT_FALSE(pBar->isVisible());
}

// Grouped maxima of seven and more digits sort after the shorter ones, so the
// whole column comes out in numeric order.
TEST(PathDataPage, maxValueColumnSortsNumericallyAcrossGroupedTexts)
{
    CPathWindow window;
    window.Compute("1", "10000");
    SortAscending(window, 2);
    const QStringList maxima = window.Column(2);
    ASSERT_EQ(10000, maxima.size());
    EXPECT_EQ(QString("1"), maxima.front());
    EXPECT_EQ(QString("27.114424"), maxima.back());
    qint64 nPrevious = 0;
    for (const QString& text : maxima) {
        // remove('.') turns a grouped text back into its digits, e.g. 27.114424 becomes 27114424,
        // so the sorted column can be checked in numeric order.
        const qint64 nValue = QString(text).remove('.').toLongLong();
        ASSERT_LE(nPrevious, nValue) << text.toStdString();
        nPrevious = nValue;
    }
}

// The fields of a range just below 10^18 read from their first digit, with
// the whole number in the tooltip, whatever their width.
TEST(PathDataPage, recordFieldsShowTheStartOfLongNumbers)
{
    CPathWindow window;
    window.Compute("999999999999999990", "999999999999999999");
    for (int nId : RECORD_FIELDS) {
        const auto* pEdit = window.DataPage().GetDlgItemAs<QLineEdit>(nId);
        ASSERT_NE(pEdit, nullptr);
        EXPECT_FALSE(pEdit->text().isEmpty()) << nId;
        // Cursor position 0 keeps the view at the first digit even when the text is wider than the
        // edit.
        EXPECT_EQ(0, pEdit->cursorPosition()) << nId;
        EXPECT_EQ(pEdit->text(), pEdit->toolTip()) << nId;
    }
    EXPECT_EQ(QString("999999999999999990"), window.Field(IDC_FIRST_EDIT));
}
