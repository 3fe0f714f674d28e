// The balloon that explains a refused key in a number dialog: beside the edit
// it is about, hiding neither OK nor Cancel nor another edit.
#include "common/ModalHelper.h"
#include "platform/dialogs/BalloonTip.h"
#include "res/resource.h"
#include "views/common/RangeDialog.h"
#include "views/single/StartNumberDialog.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One dialog under test: the name printed for the case, a factory that builds a fresh dialog, the
// id of the edit that receives the refused key, and the ids of the controls whose rectangles the
// balloon must not overlap.
struct SBalloonCase {
    const char* pszName;
    std::function<std::unique_ptr<CDialog>()> makeDialog;
    int nEdit;
    std::vector<int> others;  // the controls the balloon must leave in view
};

// gtest prints a parameter through PrintTo when it is found, so test names and failure messages
// show the case name instead of the raw bytes of the struct.
void PrintTo(const SBalloonCase& c, std::ostream* os)
{
    *os << c.pszName;
}

// mapToGlobal of the top-left corner plus the widget's size gives a rectangle in screen
// coordinates, so controls with different parents can be compared with each other and with the
// balloon.
QRect GlobalRect(const QWidget* pWidget)
{
    return QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
}

// What a refused key shows in an open dialog: the balloon and the controls,
// in global coordinates.
struct SBalloonSeen {
    // bShown stays false when the edit has no balloon or it is hidden; rcBalloon then stays a null
    // QRect.
    bool bShown = false;
    QRect rcBalloon;
    QRect rcEdit;
    std::vector<QRect> others;
};

class NumberDialogBalloon : public ::testing::TestWithParam<SBalloonCase> {};

TEST_P(NumberDialogBalloon, hidesNoButtonAndTouchesItsEdit)
{
    const SBalloonCase& c = GetParam();
    const std::unique_ptr<CDialog> pDialog = c.makeDialog();
    SBalloonSeen seen;
    // The answer is given before DoModal, which blocks; the lambda reads everything while the
    // dialog is open and then rejects it, so DoModal returns.
    AnswerNextModal([&c, &seen](QWidget* pModal) {
        auto* pOpen = static_cast<CDialog*>(pModal);
        // Waiting for exposure lets mapToGlobal and the balloon's placement use the window's real
        // position.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pOpen));
        auto* pEdit = pOpen->GetDlgItemAs<QLineEdit>(c.nEdit);
        pEdit->setFocus();
        // 'x' is not part of a number, so the edit refuses it, and that refusal is what raises the
        // balloon.
        QTest::keyClick(pEdit, 'x');
        const CBalloonTip* pTip = CBalloonTip::Of(pEdit);
        seen.bShown = pTip != nullptr && pTip->isVisible();
        if (seen.bShown)
            seen.rcBalloon = pTip->geometry();
        seen.rcEdit = GlobalRect(pEdit);
        for (int nId : c.others)
            seen.others.push_back(GlobalRect(pOpen->GetDlgItem(nId)));
        pOpen->reject();
    });
    pDialog->DoModal();
    // Without a balloon, rcBalloon is empty and every "does not intersect" check below would pass
    // on its own, so this stops the test first.
    ASSERT_TRUE(seen.bShown);
    for (const QRect& rc : seen.others)
        EXPECT_FALSE(seen.rcBalloon.intersects(rc)) << "balloon " << seen.rcBalloon.x() << "," << seen.rcBalloon.y()
                                                    << " over a control at " << rc.x() << "," << rc.y();
    EXPECT_FALSE(seen.rcBalloon.intersects(seen.rcEdit)) << "the edit stays readable";
    // Together with the check above, this means the balloon touches the edit's border without
    // covering it: an edit spanning x 10..109 grows to 9..110, which reaches a balloon that starts
    // at x 110.
    EXPECT_TRUE(seen.rcBalloon.intersects(seen.rcEdit.adjusted(-1, -1, 1, 1))) << "right beside its edit";
}

// The last argument names each instance from pszName, e.g. .../RangeFirst. Each range case also
// keeps the other edit uncovered.
INSTANTIATE_TEST_SUITE_P(Dialogs, NumberDialogBalloon,
                         ::testing::Values(SBalloonCase{"StartNumber",
                                                        []() { return std::make_unique<CStartNumberDialog>(); },
                                                        IDC_START_EDIT,
                                                        {IDOK, IDCANCEL}},
                                           SBalloonCase{"RangeFirst",
                                                        []() { return std::make_unique<CRangeDialog>(); },
                                                        IDC_FIRST_EDIT,
                                                        {IDOK, IDCANCEL, IDC_LAST_EDIT}},
                                           SBalloonCase{"RangeLast",
                                                        []() { return std::make_unique<CRangeDialog>(); },
                                                        IDC_LAST_EDIT,
                                                        {IDOK, IDCANCEL, IDC_FIRST_EDIT}}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
