// The range dialog as a user drives it: typing, OK with and without a limit,
// the refusal message, Cancel.
#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "res/resource.h"
#include "views/RangeDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SRangeCase {
    const char* pszFirst;
    const char* pszLast;
    int nMaxRange;
    bool bAccepted;
    int64_t nFirst = 0;  // the numbers handed back when accepted
    int64_t nLast = 0;
};

void PrintTo(const SRangeCase& c, std::ostream* os)
{
    *os << c.pszFirst << ".." << c.pszLast << " limit " << c.nMaxRange;
}

QLineEdit* Edit(QWidget* dialog, int nId)
{
    return static_cast<CRangeDialog*>(dialog)->GetDlgItemAs<QLineEdit>(nId);
}

}  // namespace

class RangeDialogLimit : public ::testing::TestWithParam<SRangeCase> {};

TEST_P(RangeDialogLimit, okAcceptsOrRefusesTheDifference)
{
    const SRangeCase& c = GetParam();
    CRangeDialog dialog;
    dialog.m_nMaxRange = c.nMaxRange;
    QString message;
    bool bStillOpenAfterMessage = false;
    AnswerNextModal([&](QWidget* modal) {
        TypeInto(modal, IDC_FIRST_EDIT, c.pszFirst);
        TypeInto(modal, IDC_LAST_EDIT, c.pszLast);
        if (!c.bAccepted) {
            AnswerNextModal([&, modal](QWidget* box) {
                message = MessageBoxText(box);
                static_cast<QDialog*>(box)->accept();
                QTimer::singleShot(0, [&, modal]() {
                    bStillOpenAfterMessage
                        = modal->isVisible() && Edit(modal, IDC_LAST_EDIT)->text() == QString(c.pszLast);
                    ClickDialogButton(modal, IDCANCEL);
                });
            });
        }
        ClickDialogButton(modal, IDOK);
    });
    const int result = dialog.DoModal();
    if (c.bAccepted) {
        EXPECT_EQ(IDOK, result);
        EXPECT_EQ(QString(c.pszFirst), dialog.m_strFirst);
        EXPECT_EQ(QString(c.pszLast), dialog.m_strLast);
        EXPECT_EQ(c.nFirst, dialog.m_nFirst);
        EXPECT_EQ(c.nLast, dialog.m_nLast);
    } else {
        EXPECT_EQ(IDCANCEL, result);
        EXPECT_EQ(QString("Maximum Range Allowed is %1 ").arg(c.nMaxRange), message);
        EXPECT_TRUE(bStillOpenAfterMessage);
        EXPECT_EQ(QString("1"), dialog.m_strFirst) << "a refused pair is not taken";
        EXPECT_EQ(1, dialog.m_nFirst);
        EXPECT_EQ(1000, dialog.m_nLast);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeDialogLimit,
                         ::testing::Values(SRangeCase{"1", "250001", 250000, true, 1, 250001},
                                           SRangeCase{"5", "1", 250000, true, 5, 1},
                                           SRangeCase{"1", "250002", 250000, false},
                                           SRangeCase{"0", "999999999999999999", 250000, false},
                                           SRangeCase{"", "250000", 250000, true, 0, 250000},
                                           SRangeCase{"1", "999999999999999999", 0, true, 1, 999999999999999999},
                                           SRangeCase{"999999999999999999", "1", 0, true, 999999999999999999, 1}));

TEST(RangeDialog, extremeDifferencesDoNotOverflow)
{
    EXPECT_TRUE(CRangeDialog::ExceedsRange(INT64_MIN, INT64_MAX, 250000));
    EXPECT_FALSE(CRangeDialog::ExceedsRange(INT64_MAX, INT64_MIN, 250000));
    EXPECT_FALSE(CRangeDialog::ExceedsRange(INT64_MIN, INT64_MAX, 0));
}

TEST(RangeDialog, editsTakeAtMostEighteenDigitsAndNothingElse)
{
    CRangeDialog dialog;
    QString typedFirst;
    QString typedLast;
    AnswerNextModal([&](QWidget* modal) {
        TypeInto(modal, IDC_FIRST_EDIT, "12345678901234567890");
        TypeInto(modal, IDC_LAST_EDIT, "-7a 8");
        typedFirst = Edit(modal, IDC_FIRST_EDIT)->text();
        typedLast = Edit(modal, IDC_LAST_EDIT)->text();
        ClickDialogButton(modal, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(QString("123456789012345678"), typedFirst);
    EXPECT_EQ(QString("78"), typedLast);
}

TEST(RangeDialog, cancelKeepsTheTextsAndChecksNothing)
{
    CRangeDialog dialog;
    dialog.m_nMaxRange = 10;
    dialog.m_strFirst = "3";
    dialog.m_strLast = "4";
    QString shownFirst;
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
