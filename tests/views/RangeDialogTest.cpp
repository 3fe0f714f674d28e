// The range dialog as a user drives it: typing, OK with and without a limit,
// the refusal message, Cancel.
#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "common/RangeDialogInput.h"
#include "res/resource.h"
#include "views/common/RangeDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One OK attempt: with refusal empty, the pair must be accepted and parsed into nFirst and nLast;
// otherwise exactly that message must appear while the dialog stays open.
struct SRangeCase {
    const char* pszFirst;
    const char* pszLast;
    int nMaxRange;
    QString refusal;     // empty: accepted
    int64_t nFirst = 0;  // the numbers handed back when accepted
    int64_t nLast = 0;
};

void PrintTo(const SRangeCase& c, std::ostream* os)
{
    *os << c.pszFirst << ".." << c.pszLast << " limit " << c.nMaxRange;
}

// The widget AnswerNextModal hands over is cast to CRangeDialog, so it must be the dialog the test
// opened.
QLineEdit* Edit(QWidget* dialog, int nId)
{
    return static_cast<CRangeDialog*>(dialog)->GetDlgItemAs<QLineEdit>(nId);
}

}  // namespace

class RangeDialogChecks : public ::testing::TestWithParam<SRangeCase> {};

TEST_P(RangeDialogChecks, okAcceptsTheRangeOrRefusesItStayingOpen)
{
    const SRangeCase& c = GetParam();
    CRangeDialog dialog;
    dialog.m_nMaxRange = c.nMaxRange;
    SRangeRefusal after;
    // The refusal record is passed only when a refusal is expected; in that case the helper
    // answers the message and cancels, so a refused case ends in IDCANCEL.
    AnswerRangeDialog(c.pszFirst, c.pszLast, nullptr, c.refusal.isEmpty() ? nullptr : &after);
    const int result = dialog.DoModal();
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(IDOK, result);
        EXPECT_EQ(QString(c.pszFirst), dialog.m_strFirst);
        EXPECT_EQ(QString(c.pszLast), dialog.m_strLast);
        EXPECT_EQ(c.nFirst, dialog.m_nFirst);
        EXPECT_EQ(c.nLast, dialog.m_nLast);
    } else {
        EXPECT_EQ(IDCANCEL, result);
        EXPECT_EQ(c.refusal, after.message);
        EXPECT_TRUE(after.bStillOpen);
        EXPECT_EQ(QStringList({c.pszFirst, c.pszLast}), after.kept) << "kept as typed";
        // The dialog's starting values, 1 and 1000, survive a refused pair untouched.
        EXPECT_EQ(QString("1"), dialog.m_strFirst) << "a refused pair is not taken";
        EXPECT_EQ(1, dialog.m_nFirst);
        EXPECT_EQ(1000, dialog.m_nLast);
    }
}

// 250001 - 1 = 250000 is exactly at the limit and passes, while 250002 - 1 = 250001 is refused; a
// limit of 0 disables the width check (1..999999999999999999 passes), the order check still
// applies, and when both texts are empty the missing first is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeDialogChecks,
    ::testing::Values(SRangeCase{"1", "250001", 250000, {}, 1, 250001}, SRangeCase{"7", "7", 250000, {}, 7, 7},
                      SRangeCase{"1", "250002", 250000, CRangeDialog::RangeMessage(250000)},
                      SRangeCase{"0", "999999999999999999", 250000, CRangeDialog::RangeMessage(250000)},
                      SRangeCase{"5", "1", 250000, CRangeDialog::LastBelowFirstMessage()},
                      SRangeCase{"999999999999999999", "1", 0, CRangeDialog::LastBelowFirstMessage()},
                      SRangeCase{"", "250001", 250000, CRangeDialog::MissingFirstMessage()},
                      SRangeCase{"", "", 0, CRangeDialog::MissingFirstMessage()},
                      SRangeCase{"5", "", 0, CRangeDialog::MissingLastMessage()},
                      SRangeCase{"1", "999999999999999999", 0, {}, 1, 999999999999999999}));

// The caller's own verdict on the first number keeps the dialog open too.
TEST(RangeDialog, aFirstNumberTheCallerRefusesKeepsTheDialogOpen)
{
    CRangeDialog dialog;
    // A non-empty return is taken as the refusal text; "000" parses to 0 and is refused.
    dialog.m_fnCheckFirst = [](int64_t nFirst, int64_t) {
        return nFirst < 1 ? QStringLiteral("The first number must be 1 or more.") : QString();
    };
    SRangeRefusal after;
    AnswerRangeDialog("000", "10", nullptr, &after);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(QStringLiteral("The first number must be 1 or more."), after.message);
    EXPECT_TRUE(after.bStillOpen);
    EXPECT_EQ(QStringList({"000", "10"}), after.kept);
}

TEST(RangeDialog, extremeDifferencesDoNotOverflow)
{
    // INT64_MAX - INT64_MIN does not fit in int64_t, yet the pair must be judged as exceeding
    // 250000; the reversed pair must not count as exceeding, and a limit of 0 never exceeds.
    EXPECT_TRUE(CRangeDialog::ExceedsRange(INT64_MIN, INT64_MAX, 250000));
    EXPECT_FALSE(CRangeDialog::ExceedsRange(INT64_MAX, INT64_MIN, 250000));
    EXPECT_FALSE(CRangeDialog::ExceedsRange(INT64_MIN, INT64_MAX, 0));
}

// As the dialog manager does: typing replaces the text offered, and Tab
// into the other edit selects its text.
TEST(RangeDialog, opensWithTheFirstTextSelectedAndTabSelectsTheLast)
{
    CRangeDialog dialog;
    QStringList texts;
    AnswerNextModal([&](QWidget* modal) {
        QLineEdit* pFirst = Edit(modal, IDC_FIRST_EDIT);
        // Focus may arrive only after the modal appears, so the test polls for it; the typed '5',
        // and the '9' typed after Tab, must each replace the text offered rather than append to
        // it.
        if (!QTest::qWaitFor([pFirst]() { return pFirst->hasFocus(); }))
            ADD_FAILURE() << "the first edit has no focus";
        QTest::keyClick(pFirst, '5');
        QTest::keyClick(pFirst, Qt::Key_Tab);
        QTest::keyClick(Edit(modal, IDC_LAST_EDIT), '9');
        texts << pFirst->text() << Edit(modal, IDC_LAST_EDIT)->text();
        ClickDialogButton(modal, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(QStringList({"5", "9"}), texts);
}

// Both edits show 18 digits whole: with the cursor after the last digit,
// the first one is still in view, and the buttons keep clear of the edits.
TEST(RangeDialog, editsShowAllEighteenDigits)
{
    CRangeDialog dialog;
    dialog.m_strFirst = QString(18, u'8');
    dialog.m_strLast = QString(18, u'9');
    AnswerNextModal([&](QWidget* modal) {
        for (int nId : {IDC_FIRST_EDIT, IDC_LAST_EDIT}) {
            QLineEdit* pEdit = Edit(modal, nId);
            pEdit->end(false);
            // With the cursor after the last digit, the point 4 pixels into the contents must
            // still map to position 0, so no digit has scrolled out of view.
            EXPECT_EQ(0, pEdit->cursorPositionAt(QPoint(pEdit->contentsRect().left() + 4, pEdit->height() / 2))) << nId;
            for (int nButton : {IDOK, IDCANCEL}) {
                const QRect button = static_cast<CDialog*>(modal)->GetDlgItem(nButton)->geometry();
                EXPECT_FALSE(button.intersects(pEdit->geometry())) << nId;
                EXPECT_LE(button.right(), modal->width()) << nButton;
            }
        }
        ClickDialogButton(modal, IDCANCEL);
    });
    dialog.DoModal();
}

TEST(RangeDialog, cancelKeepsTheTextsAndChecksNothing)
{
    CRangeDialog dialog;
    dialog.m_nMaxRange = 10;
    dialog.m_strFirst = "3";
    dialog.m_strLast = "4";
    QString shownFirst;
    // From 3, a Last of 1000 would exceed m_nMaxRange of 10, yet Cancel must neither refuse it nor
    // store it: m_strLast stays 4.
    AnswerNextModal([&](QWidget* modal) {
        shownFirst = Edit(modal, IDC_FIRST_EDIT)->text();
        TypeInto(modal, IDC_LAST_EDIT, "1000");
        ClickDialogButton(modal, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(QString("3"), shownFirst);
    EXPECT_EQ(QString("4"), dialog.m_strLast);
    EXPECT_EQ(QString("Get First and Last Number"), dialog.windowTitle());
}
