// The data page of a single-sequence window as a user drives it: Compute,
// the fields, the list opening on the maximum, Cancel, refused starts, tab
// switching and resizing.
#include "SingleWindow.h"

#include <QGroupBox>
#include <QHeaderView>

#include <optional>
#include <vector>

namespace {

// One start number and what the data page must show after computing it. The row count is one more
// than the length, as with 27 giving 112 rows and length 111. Row 0 shows the start grouped in
// sixes with dots, as in "999999.999999.999999", while the start field keeps it ungrouped.
struct SSequenceCase {
    const char* pszStart;
    int nRows;
    const char* pszLength;
    const char* pszMaximum;
    int nMaxRow;
    const char* pszFirstValue;  // row 0: the start, grouped
};

// googletest prints a failing parameter through this overload, so a failure names the case by its
// start text.
void PrintTo(const SSequenceCase& c, std::ostream* os)
{
    *os << c.pszStart;
}

// Adds nothing to CSingleWindowTest but the case parameter.
class SingleDataPageCompute : public CSingleWindowTest, public ::testing::WithParamInterface<SSequenceCase> {};

// Every text of the list, row by row.
QStringList AllCells(QTreeView& list)
{
    // Row by row, column 0 then 1, so two lists compare equal only when every index and value
    // match in the same order.
    QStringList cells;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            cells << list.model()->index(row, column).data().toString();
    return cells;
}

}  // namespace

TEST_F(CSingleWindowTest, newWindowIsEmptyOnTheDataTab)
{
    EXPECT_EQ(QString("Single Sequence Data"), m_pFrame->windowTitle());
    CTabCtrl* pTab = m_pView->TabCtrl();
    ASSERT_EQ(2, pTab->GetItemCount());
    EXPECT_EQ(QString("Sequence Data"), pTab->TabBar()->tabText(0));
    EXPECT_EQ(QString("Sequence Graph"), pTab->TabBar()->tabText(1));
    EXPECT_EQ(&DataPage(), pTab->GetItemParam(0));
    EXPECT_EQ(&GraphPage(), pTab->GetItemParam(1));
    // Before any tab is clicked, only the data page is visible.
    EXPECT_TRUE(DataPage().isVisible());
    EXPECT_FALSE(GraphPage().isVisible());
    for (int nId : {IDC_START_EDIT, IDC_LENGTH_EDIT, IDC_MAXIMUM_EDIT})
        EXPECT_EQ(QString(), Field(nId)) << nId;
    EXPECT_EQ(0, List().model()->rowCount());
    EXPECT_EQ(QString("Index"), List().model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QString("Value"), List().model()->headerData(1, Qt::Horizontal).toString());
    // The columns start 50 pixels wide; after a Compute they must widen to fit their texts.
    EXPECT_EQ(50, List().columnWidth(0));
    EXPECT_EQ(50, List().columnWidth(1));
}

TEST_P(SingleDataPageCompute, listsTheSequenceAndOpensOnItsMaximum)
{
    const SSequenceCase& c = GetParam();
    // Compute returns the text the dialog offered, which is "1" on a window that has computed
    // nothing yet.
    EXPECT_EQ(QString("1"), Compute(c.pszStart)) << "the first Compute offers 1";

    EXPECT_EQ(QString(c.pszStart), Field(IDC_START_EDIT)) << "the start is not grouped";
    EXPECT_EQ(QString(c.pszLength), Field(IDC_LENGTH_EDIT));
    EXPECT_EQ(QString(c.pszMaximum), Field(IDC_MAXIMUM_EDIT));
    // ASSERT, because the cell checks below read rows up to nRows - 1.
    ASSERT_EQ(c.nRows, List().model()->rowCount());
    EXPECT_EQ(QString("0"), Cell(0, 0));
    EXPECT_EQ(QString(c.pszFirstValue), Cell(0, 1));
    // The index column counts 0 to nRows - 1, and the last value is 1: for start 27 that is row
    // 111, the same number as the length.
    EXPECT_EQ(QString::number(c.nRows - 1), Cell(c.nRows - 1, 0));
    EXPECT_EQ(QString("1"), Cell(c.nRows - 1, 1));
    // The maximum field's text is the value in row nMaxRow, as with 9232 in row 77 for start 27.
    EXPECT_EQ(QString(c.pszMaximum), Cell(c.nMaxRow, 1));

    // The row of the maximum is current, selected as a whole row, and visible.
    EXPECT_EQ(c.nMaxRow, List().currentIndex().row());
    const QModelIndexList selected = List().selectionModel()->selectedIndexes();
    // Whole-row selection gives exactly two selected indexes, one for each column of the maximum's
    // row.
    ASSERT_EQ(2, selected.size());
    EXPECT_EQ(c.nMaxRow, selected[0].row());
    EXPECT_EQ(c.nMaxRow, selected[1].row());
    const QRect rcRow = List().visualRect(List().currentIndex());
    // The row's rectangle must lie inside the viewport's, so a row scrolled only partly into view
    // fails.
    EXPECT_TRUE(List().viewport()->rect().contains(rcRow)) << "the maximum's row is fully in view";

    // Both columns show their title and their widest text whole.
    const QFontMetrics metrics(List().font());
    EXPECT_GT(List().columnWidth(0), metrics.horizontalAdvance(QString("Index")));
    // The last index is the longest text of column 0, and the maximum stands for column 1.
    EXPECT_GT(List().columnWidth(0), metrics.horizontalAdvance(Cell(c.nRows - 1, 0)));
    EXPECT_GT(List().columnWidth(1), metrics.horizontalAdvance(QString(c.pszMaximum)));
}

INSTANTIATE_TEST_SUITE_P(Starts, SingleDataPageCompute,
                         ::testing::Values(SSequenceCase{"1", 1, "0", "1", 0, "1"},
                                           SSequenceCase{"27", 112, "111", "9232", 77, "27"},
                                           SSequenceCase{"77031", 351, "350", "21.933016", 103, "77031"},
                                           SSequenceCase{"999999999999999999", 485, "484", "2955.783760.070800.781248",
                                                         35, "999999.999999.999999"}));

TEST_F(CSingleWindowTest, nextComputeOffersTheLastStartAndCancelKeepsTheResult)
{
    Compute("27");
    // The list is kept before the cancelled Compute to show that Cancel leaves every cell as it
    // was.
    const QStringList before = AllCells(List());
    // The dialog offers 27, the last computed start; Cancel then drops the typed 77031.
    EXPECT_EQ(QString("27"), Compute("77031", IDCANCEL));

    EXPECT_EQ(before, AllCells(List()));
    EXPECT_EQ(QString("27"), Field(IDC_START_EDIT));
    EXPECT_EQ(QString("111"), Field(IDC_LENGTH_EDIT));
    EXPECT_EQ(QString("9232"), Field(IDC_MAXIMUM_EDIT));
    EXPECT_EQ(77, List().currentIndex().row());
    // The next dialog still offers 27, so the cancelled start was not stored.
    EXPECT_EQ(QString("27"), Compute("2")) << "the cancelled start was not kept";
}

class SingleDataPageRefusal : public CSingleWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SingleDataPageRefusal, startBelowOneIsRefusedAndChangesNothing)
{
    // The watch is made before either Compute. Since it counts exactly one message below, the
    // valid Compute("27") must show none.
    CMessageBoxWatch watch;
    Compute("27");
    const QStringList before = AllCells(List());
    // A refused start must leave the data's serial unchanged as well as its shown values.
    const unsigned nSerial = m_pView->m_Data.Serial();

    Compute(GetParam());
    ASSERT_TRUE(watch.WaitForCount(1));

    EXPECT_EQ(QStringList{"The start number must be 1 or more."}, watch.Texts());
    // m_strKept is set only when the dialog was still open after OK, so it holds the refused text
    // as typed before Compute cancelled it.
    EXPECT_EQ(QString(GetParam()), m_strKept) << "the dialog stays open as typed";
    EXPECT_EQ(before, AllCells(List()));
    EXPECT_EQ(QString("27"), Field(IDC_START_EDIT));
    EXPECT_EQ(QString("9232"), Field(IDC_MAXIMUM_EDIT));
    EXPECT_EQ(nSerial, m_pView->m_Data.Serial());
    EXPECT_EQ(QString("27"), Compute("27")) << "the record still starts at 27";
}

// An empty text, a single zero and several zeros must all be refused.
INSTANTIATE_TEST_SUITE_P(Texts, SingleDataPageRefusal, ::testing::Values("", "0", "000"));

TEST_F(CSingleWindowTest, refusalOnANewWindowLeavesItEmpty)
{
    CMessageBoxWatch watch;
    Compute("0");
    ASSERT_TRUE(watch.WaitForCount(1));
    EXPECT_EQ(1, watch.Texts().size());
    EXPECT_EQ(0, List().model()->rowCount());
    EXPECT_EQ(QString(), Field(IDC_START_EDIT));
}

TEST_F(CSingleWindowTest, comingBackFromTheGraphTabRebuildsTheSameList)
{
    Compute("27");
    const QStringList before = AllCells(List());
    // The current row is first moved off the maximum and the list scrolled to the top, so that
    // coming back can be seen to restore both.
    List().setCurrentIndex(List().model()->index(3, 0));
    List().scrollToTop();

    ClickTab(1);
    EXPECT_FALSE(DataPage().isVisible());
    EXPECT_TRUE(GraphPage().isVisible());
    ClickTab(0);

    EXPECT_TRUE(DataPage().isVisible());
    EXPECT_FALSE(GraphPage().isVisible());
    EXPECT_EQ(before, AllCells(List()));
    EXPECT_EQ(QString("27"), Cell(0, 1));
    EXPECT_EQ(77, List().currentIndex().row()) << "opens on the maximum again";
}

TEST_F(CSingleWindowTest, resizingLaysOutTabsPagesListAndChart)
{
    Compute("27");
    // The frame's extra size over the view stays fixed, so each target frame size gives the
    // expected view size.
    const QSize border = m_pFrame->size() - m_pView->size();  // title bar and frame
    // The list's and its group's gaps to the page's right and bottom edges.
    const auto gaps = [this]() {
        std::vector<QPoint> result;
        for (int nId : {IDC_LIST, IDC_RESULTS_GROUP}) {
            const QRect rc = DataPage().GetDlgItem(nId)->geometry();
            // QRect::right() and bottom() are the last pixel inside, so each gap is one more than
            // the free pixels beside the widget.
            result.emplace_back(DataPage().width() - rc.right(), DataPage().height() - rc.bottom());
        }
        return result;
    };
    // The gaps at the first size are the reference that every later size must match.
    std::optional<std::vector<QPoint>> firstGaps;
    for (const QSize size : {QSize(760, 560), QSize(880, 680), QSize(520, 380)}) {
        // The frame is resized while the graph tab is in front, so the data page is checked only
        // after it is shown again.
        ClickTab(1);
        m_pFrame->resize(size);
        CTabCtrl* pTab = m_pView->TabCtrl();
        // The resize reaches the view through events, so this polls until the view has the frame
        // size minus the border.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return m_pView->size() == size - border; }));
        QApplication::processEvents();  // the scroll bars the new size needs
        // A window smaller than the form scrolls it; the form keeps its least size.
        const QSize form = m_pView->Form()->size();
        // expandedTo takes the larger width and the larger height separately: a 500 x 330 viewport
        // with a 600 x 400 least size gives a 600 x 400 form.
        EXPECT_EQ(form, m_pView->viewport()->size().expandedTo(m_pView->FormMinimumSize()));
        EXPECT_EQ(QRect(10, 10, form.width() - 20, form.height() - 20), pTab->geometry());
        // The page sits 10 pixels in at the sides and bottom and 30 at the top, so a 740 x 540 tab
        // control gives a 720 x 500 page.
        const QRect rcPage(10, 30, pTab->width() - 20, pTab->height() - 40);
        EXPECT_EQ(rcPage, GraphPage().geometry());
        // The graph's layout client rectangle is the page's own area, placed at the origin.
        EXPECT_EQ(CRect(0, 0, rcPage.width(), rcPage.height()), GraphPage().m_Layout.m_rcClient);
        KeepPicture(m_pFrame, QString("window-graph-%1x%2").arg(size.width()).arg(size.height()));

        ClickTab(0);
        EXPECT_EQ(rcPage, DataPage().geometry());
        if (!firstGaps)
            firstGaps = gaps();
        EXPECT_EQ(*firstGaps, gaps()) << "the list and its group follow the page right and down";
        // The list keeps the 112 rows of start 27 through every resize and tab switch.
        EXPECT_EQ(112, List().model()->rowCount());
        KeepPicture(m_pFrame, QString("window-data-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// Long numbers read from their first digit: each field shows the start of
// its text, holds the whole of it in its tooltip and lets it be copied; the
// start and maximum fields grew to show these whole, inside their group.
TEST_F(CSingleWindowTest, longNumbersShowTheirStartAndFitTheirFields)
{
    Compute("999999999999999999");
    // The second group box of the data page is taken as the one that must contain both fields.
    const QRect rcGroup = DataPage().findChildren<QGroupBox*>().at(1)->geometry();
    for (auto [nId, pszText] :
         {std::pair{IDC_START_EDIT, "999999999999999999"}, std::pair{IDC_MAXIMUM_EDIT, "2955.783760.070800.781248"}}) {
        auto* pEdit = DataPage().GetDlgItemAs<QLineEdit>(nId);
        ASSERT_NE(pEdit, nullptr);
        EXPECT_EQ(QString(pszText), pEdit->text());
        // A cursor at position 0 keeps the first digit in view.
        EXPECT_EQ(0, pEdit->cursorPosition()) << pszText << ": the start is in view";
        EXPECT_EQ(QString(pszText), pEdit->toolTip());
        // The field must be wider than its text, so the whole number shows.
        EXPECT_GT(pEdit->width(), pEdit->fontMetrics().horizontalAdvance(pszText)) << pszText;
        EXPECT_LT(pEdit->geometry().right(), rcGroup.right()) << pszText;
        pEdit->selectAll();
        // Selecting all returns the whole text, which is what a copy takes.
        EXPECT_EQ(QString(pszText), pEdit->selectedText());
    }
}
