// Forms in windows of any size: a window smaller than its form scrolls to
// every control, a larger one gives its tab control and lists the room, and
// the fixed controls stay where the template puts them.
#include "FormFit.h"
#include "ShellFixture.h"

#include "common/RangeDialogInput.h"
#include "res/resource.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <vector>

namespace {

const QSize SMALL_FRAME(260, 180);

struct SWindowCase {
    const char* pszName;
    int nCommand;
    // Controls at the form's far right or bottom, cut off in a small window
    // before forms scrolled.
    std::vector<int> farControls;
    // Controls that take all the room a larger window gives.
    std::vector<int> stretched;
    // The list that shows more room (and no wider columns) when it grows.
    int nList;
    // Controls that keep their place and size in any window.
    std::vector<int> fixed;
};

class CFormShellTest : public CShellTest {
protected:
    // A new window of a kind, restored and sized by its frame.
    CFormView* OpenWindow(int nCommand, const QSize& frameSize)
    {
        Start();
        Frame()->resize(1200, 900);
        Frame()->SendCommand(nCommand);
        CChildFrame* pChild = Active();
        pChild->showNormal();
        pChild->resize(frameSize);
        QApplication::processEvents();
        return pChild->GetActiveView();
    }
};

class CFormFitTest : public CFormShellTest, public ::testing::WithParamInterface<SWindowCase> {
protected:
    CFormView* OpenWindow(const QSize& frameSize) { return CFormShellTest::OpenWindow(GetParam().nCommand, frameSize); }

    QWidget* Control(const CFormView* pView, int nId) const
    {
        QWidget* pControl = FormControl(pView, nId);
        EXPECT_NE(pControl, nullptr) << "control " << nId;
        return pControl;
    }

    // The controls' rectangles on the form, which scrolling does not move.
    std::vector<QRect> RectsOnForm(const CFormView* pView, const std::vector<int>& ids) const
    {
        std::vector<QRect> rects;
        for (int nId : ids) {
            const QWidget* pControl = Control(pView, nId);
            rects.emplace_back(pControl->mapTo(pView->Form(), QPoint(0, 0)), pControl->size());
        }
        return rects;
    }

    static std::vector<int> ColumnWidths(const QTreeView* pList)
    {
        std::vector<int> widths;
        for (int i = 0; i < pList->header()->count(); ++i)
            widths.push_back(pList->header()->sectionSize(i));
        return widths;
    }
};

TEST_P(CFormFitTest, SmallWindowScrollsToEveryControl)
{
    CFormView* pView = OpenWindow(SMALL_FRAME);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->Form()->size(), pView->FormMinimumSize()) << "the form is never squeezed";
    EXPECT_TRUE(pView->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(pView->verticalScrollBar()->isVisible());
    for (int nId : GetParam().farControls) {
        // Scrolled as a user drags the bars: the control's corner to the
        // view's corner, or as far as the bars go.
        QWidget* pControl = Control(pView, nId);
        const QPoint ptOnForm = pControl->mapTo(pView->Form(), QPoint(0, 0));
        pView->horizontalScrollBar()->setValue(ptOnForm.x());
        pView->verticalScrollBar()->setValue(ptOnForm.y());
        EXPECT_TRUE(pView->viewport()->rect().contains(RectInViewport(pView, pControl))) << "control " << nId;
    }
    ScrollToEnd(pView);
    EXPECT_TRUE(ShowsFormCorner(pView));
    // The list's own right edge, where its vertical scroll bar is, comes into view.
    const QWidget* pList = Control(pView, GetParam().nList);
    EXPECT_TRUE(pView->viewport()->rect().contains(RectInViewport(pView, pList).bottomRight()));
}

// At its smallest, the form still holds every control whole: what the scroll
// bars reach is all there is.
TEST_P(CFormFitTest, SmallestFormHoldsEveryControl)
{
    CFormView* pView = OpenWindow(SMALL_FRAME);
    ASSERT_NE(pView, nullptr);
    const QRect rcForm = pView->Form()->rect();
    for (const QWidget* pWidget : pView->Form()->findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(pView->Form()) || pWidget->size().isEmpty())
            continue;
        const QRect rc(pWidget->mapTo(pView->Form(), QPoint(0, 0)), pWidget->size());
        EXPECT_TRUE(rcForm.contains(rc)) << pWidget->metaObject()->className() << ' '
                                         << pWidget->objectName().toStdString() << " at " << rc.x() << ',' << rc.y()
                                         << ' ' << rc.width() << 'x' << rc.height();
    }
}

TEST_P(CFormFitTest, LargerWindowGivesTheListsTheRoom)
{
    const SWindowCase& c = GetParam();
    CFormView* pView = OpenWindow(SMALL_FRAME);
    ASSERT_NE(pView, nullptr);
    const std::vector<QRect> stretchedAtMinimum = RectsOnForm(pView, c.stretched);
    const std::vector<QRect> fixedAtMinimum = RectsOnForm(pView, c.fixed);
    const auto* pList = qobject_cast<QTreeView*>(Control(pView, c.nList));
    ASSERT_NE(pList, nullptr);
    const QSize listAtMinimum = pList->size();
    const std::vector<int> columns = ColumnWidths(pList);

    Active()->showMaximized();
    QApplication::processEvents();
    const QSize extra = pView->Form()->size() - pView->FormMinimumSize();
    ASSERT_GT(extra.width(), 100);
    ASSERT_GT(extra.height(), 100);
    EXPECT_FALSE(pView->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(pView->verticalScrollBar()->isVisible());
    EXPECT_EQ(pView->Form()->size(), pView->viewport()->size());
    const std::vector<QRect> stretched = RectsOnForm(pView, c.stretched);
    for (size_t i = 0; i < stretched.size(); ++i) {
        EXPECT_EQ(stretched[i], stretchedAtMinimum[i].adjusted(0, 0, extra.width(), extra.height()))
            << "control " << c.stretched[i];
    }
    EXPECT_EQ(RectsOnForm(pView, c.fixed), fixedAtMinimum);
    EXPECT_GT(pList->width(), listAtMinimum.width());
    EXPECT_GT(pList->height(), listAtMinimum.height());
    EXPECT_EQ(ColumnWidths(pList), columns) << "columns keep their widths";
}

// Tab from control to control scrolls the one it reaches into view: the
// list right of the window's edge comes into sight with the focus (the part
// of it around its current row, since it is larger than the window).
TEST_F(CFormShellTest, TabScrollsTheFocusedControlIntoView)
{
    CFormView* pView = OpenWindow(ID_VIEW_MULTIPLE, SMALL_FRAME);
    ASSERT_NE(pView, nullptr);
    QWidget* pList = FormControl(pView, IDC_LIST);
    ASSERT_NE(pList, nullptr);
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    FormControl(pView, IDC_COMPUTE)->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(pView->viewport()->rect().intersects(RectInViewport(pView, pList))) << "the list starts out of sight";
    for (int i = 0; i < 20 && QApplication::focusWidget() != pList; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pList);
    EXPECT_TRUE(pView->viewport()->rect().intersects(RectInViewport(pView, pList)));
}

// Start and Stop hand the focus to each other: a small record-search window
// stays scrolled where its buttons are, from Start to the end of the search.
TEST_F(CFormShellTest, StartAndStopKeepASmallWindowAtItsButtons)
{
    CFormView* pView = OpenWindow(ID_VIEW_MAXIMA, SMALL_FRAME);
    ASSERT_NE(pView, nullptr);
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QWidget* pStart = FormControl(pView, IDC_START);
    QWidget* pStop = FormControl(pView, IDC_STOP);
    pStart->setFocus(Qt::OtherFocusReason);
    AnswerRangeDialog(QStringLiteral("1"), QStringLiteral("999999999999999999"));
    QTest::keyClick(pStart, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(Frame()->focusWidget(), pStop) << "the focus that returns when the dialog is gone";
    EXPECT_EQ(pView->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(pView->verticalScrollBar()->value(), 0);
    QTest::keyClick(pStop, Qt::Key_Space);
    QTRY_VERIFY(pStart->isEnabled());
    EXPECT_EQ(Frame()->focusWidget(), pStart);
    EXPECT_EQ(pView->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(pView->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, CFormFitTest,
                         ::testing::Values(SWindowCase{"Single",
                                                       ID_VIEW_SINGLE,
                                                       {IDC_MAXIMUM_EDIT},
                                                       {IDC_TAB, IDC_RESULTS_GROUP, IDC_LIST},
                                                       IDC_LIST,
                                                       {IDC_COMPUTE, IDC_START_EDIT, IDC_MAXIMUM_EDIT}},
                                           SWindowCase{"Paths",
                                                       ID_VIEW_MULTIPLE,
                                                       {IDC_MAX_FREQUENCY, IDC_LENGTH_AT_EDIT},
                                                       {IDC_TAB, IDC_RESULTS_GROUP, IDC_LIST},
                                                       IDC_LIST,
                                                       {IDC_COMPUTE, IDC_RAW_DATA, IDC_MAX_FREQUENCY, IDC_PROGRESS}},
                                           SWindowCase{"Maxima",
                                                       ID_VIEW_MAXIMA,
                                                       {IDC_ELAPSED_TEXT, IDC_CURRENT_NUMBER, IDC_PROGRESS},
                                                       {IDC_SEARCH_TAB, IDC_RESULTS_GROUP},
                                                       IDC_MAXIMUM_LIST,
                                                       {IDC_START, IDC_STOP, IDC_PROGRESS, IDC_ELAPSED_TEXT,
                                                        IDC_CURRENT_NUMBER}}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
