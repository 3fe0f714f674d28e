// Input nobody should give, kept as a regression suite: the number dialogs
// typed into as a user would and handed texts by their callers, and the
// multiple sequences window fed ranges beyond the dialog through its public
// functions. Each is refused clearly or taken exactly; none may crash, hang
// or hand on another number than the one shown.
#include "PathWindow.h"
#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "platform/dialogs/DigitEdit.h"
#include "views/paths/PathListModel.h"
#include "views/common/RangeDialog.h"
#include "views/single/StartNumberDialog.h"

#include <QProgressBar>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

namespace {

// One edit of one of the two dialogs and the number OK hands back from it.
// The other edit of the range dialog gets the number furthest out, so any
// number in this one makes a range.
struct SNumberEdit {
    const char* pszName;
    std::function<CNumberDialog*()> fnMake;
    int nId;
    std::function<int64_t(CNumberDialog&)> fnNumber;
    std::function<void(CNumberDialog&, const QString&)> fnSetText;
    QString emptyRefusal;  // the refusal of an empty edit, if it has one
};

const SNumberEdit NUMBER_EDITS[] = {
    {"start", [] { return new CStartNumberDialog; }, IDC_START_EDIT,
     [](CNumberDialog& d) { return static_cast<CStartNumberDialog&>(d).m_nStart; },
     [](CNumberDialog& d, const QString& text) { static_cast<CStartNumberDialog&>(d).m_strStart = text; }, QString()},
    {"first", [] { return new CRangeDialog; }, IDC_FIRST_EDIT,
     [](CNumberDialog& d) { return static_cast<CRangeDialog&>(d).m_nFirst; },
     [](CNumberDialog& d, const QString& text) {
         static_cast<CRangeDialog&>(d).m_strFirst = text;
         static_cast<CRangeDialog&>(d).m_strLast = QString::number(INT64_MAX);
     },
     CRangeDialog::MissingFirstMessage()},
    {"last", [] { return new CRangeDialog; }, IDC_LAST_EDIT,
     [](CNumberDialog& d) { return static_cast<CRangeDialog&>(d).m_nLast; },
     [](CNumberDialog& d, const QString& text) {
         static_cast<CRangeDialog&>(d).m_strFirst = QString::number(INT64_MIN);
         static_cast<CRangeDialog&>(d).m_strLast = text;
     },
     CRangeDialog::MissingLastMessage()},
};

// What came of one OK: the text the edit showed, the dialog's result, the
// messages, and the number handed back.
struct SOutcome {
    QString shown;
    int nResult = 0;
    QStringList messages;
    int64_t nNumber = 0;
    int nRefusedKeys = 0;  // balloons while typing
};

// Opens the dialog of edit with initialText handed in, types typed into the
// edit unless it is null, presses OK and, if the dialog is still open
// after the messages, Cancel.
SOutcome PressOK(const SNumberEdit& edit, const QString& initialText, const std::optional<QString>& typed)
{
    std::unique_ptr<CNumberDialog> pDialog(edit.fnMake());
    edit.fnSetText(*pDialog, initialText);
    SOutcome outcome;
    CMessageBoxWatch watch;
    AnswerNextModal([&](QWidget* pModal) {
        QObject::connect(pDialog->GetDlgItemAs<CDigitEdit>(edit.nId), &CDigitEdit::InputRefused,
                         [&outcome]() { ++outcome.nRefusedKeys; });
        if (typed)
            TypeInto(pModal, edit.nId, *typed);
        outcome.shown = pDialog->GetDlgItemText(edit.nId);
        ClickDialogButton(pModal, IDOK);
        if (pModal->isVisible())
            ClickDialogButton(pModal, IDCANCEL);
    });
    outcome.nResult = pDialog->DoModal();
    outcome.messages = watch.Texts();
    outcome.nNumber = edit.fnNumber(*pDialog);
    return outcome;
}

// Every case table names its cases; the name shows in the test's name.
const auto CASE_NAME = [](const auto& info) { return std::string(info.param.pszName); };

QString Repeated(char c, int nCount)
{
    return QString(nCount, QChar(c));
}

struct STypedCase {
    const char* pszName;
    QString typed;
    QString shown;  // what the edit keeps of it
    int64_t nNumber;
    int nRefusedKeys;  // each told with a beep and a balloon
};

class HostileTyping : public ::testing::TestWithParam<STypedCase> {};

}  // namespace

// The edits take ASCII digits only, at most 18 of them, and tell of every
// key they refuse; OK hands back exactly the number the edit shows. An
// empty range edit is refused.
TEST_P(HostileTyping, okHandsBackTheNumberTheEditShows)
{
    const STypedCase& c = GetParam();
    for (const SNumberEdit& edit : NUMBER_EDITS) {
        const SOutcome outcome = PressOK(edit, QStringLiteral("7"), c.typed);
        EXPECT_EQ(c.shown, outcome.shown) << edit.pszName;
        EXPECT_EQ(c.nRefusedKeys, outcome.nRefusedKeys) << edit.pszName;
        if (c.shown.isEmpty() && !edit.emptyRefusal.isEmpty()) {
            EXPECT_EQ(IDCANCEL, outcome.nResult) << edit.pszName;
            EXPECT_EQ(QStringList{edit.emptyRefusal}, outcome.messages) << edit.pszName;
            continue;
        }
        EXPECT_EQ(IDOK, outcome.nResult) << edit.pszName;
        EXPECT_EQ(QStringList(), outcome.messages) << edit.pszName;
        EXPECT_EQ(c.nNumber, outcome.nNumber) << edit.pszName;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTyping,
    ::testing::Values(STypedCase{"empty", "", "", 0, 0}, STypedCase{"blanks", "   ", "", 0, 3},
                      STypedCase{"plus", "+12", "12", 12, 1}, STypedCase{"minus", "-12", "12", 12, 1},
                      STypedCase{"letters", "abc", "", 0, 3}, STypedCase{"exponent", "1e5", "15", 15, 1},
                      STypedCase{"hex", "0x1F", "01", 1, 2},
                      STypedCase{"arabicIndicDigits", QString::fromUtf8("\u0663\u0664"), "", 0, 2},
                      STypedCase{"fullwidthDigits", QString::fromUtf8("\uFF11\uFF12"), "", 0, 2},
                      STypedCase{"eighteenDigits", Repeated('9', 18), Repeated('9', 18), 999999999999999999, 0},
                      STypedCase{"nineteenDigits", "1234567890123456789", "123456789012345678", 123456789012345678, 1},
                      STypedCase{"twoHundredDigits", Repeated('9', 200), Repeated('9', 18), 999999999999999999, 182},
                      STypedCase{"int64Max", "9223372036854775807", "922337203685477580", 922337203685477580, 1},
                      STypedCase{"oneAboveInt64Max", "9223372036854775808", "922337203685477580", 922337203685477580,
                                 1}),
    CASE_NAME);

namespace {

struct SHandedCase {
    const char* pszName;
    QString text;
    std::optional<int64_t> number;  // none: refused
};

class HostileHandedText : public ::testing::TestWithParam<SHandedCase> {};

}  // namespace

// A text handed in by the caller is shown whole; OK takes it only when it is
// a 64-bit integer, else says so and keeps the dialog open.
TEST_P(HostileHandedText, okTakesAnIntegerOrRefusesTheText)
{
    const SHandedCase& c = GetParam();
    for (const SNumberEdit& edit : NUMBER_EDITS) {
        const SOutcome outcome = PressOK(edit, c.text, std::nullopt);
        EXPECT_EQ(c.text, outcome.shown) << edit.pszName << ": not cut short";
        if (c.text.isEmpty() && !edit.emptyRefusal.isEmpty()) {
            EXPECT_EQ(IDCANCEL, outcome.nResult) << edit.pszName;
            EXPECT_EQ(QStringList{edit.emptyRefusal}, outcome.messages) << edit.pszName;
        } else if (c.number) {
            EXPECT_EQ(IDOK, outcome.nResult) << edit.pszName;
            EXPECT_EQ(QStringList(), outcome.messages) << edit.pszName;
            EXPECT_EQ(*c.number, outcome.nNumber) << edit.pszName;
        } else {
            EXPECT_EQ(IDCANCEL, outcome.nResult) << edit.pszName;
            EXPECT_EQ(QStringList{CNumberDialog::NotANumberMessage()}, outcome.messages) << edit.pszName;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileHandedText,
    ::testing::Values(SHandedCase{"empty", "", 0}, SHandedCase{"minus", "-5", -5},
                      SHandedCase{"int64Max", "9223372036854775807", INT64_MAX},
                      SHandedCase{"int64Min", "-9223372036854775808", INT64_MIN},
                      SHandedCase{"oneAboveInt64Max", "9223372036854775808", std::nullopt},
                      SHandedCase{"twoHundredDigits", Repeated('9', 200), std::nullopt},
                      SHandedCase{"letters", "abc", std::nullopt},
                      SHandedCase{"trailingLetters", "12abc", std::nullopt},
                      SHandedCase{"exponent", "1e5", std::nullopt}, SHandedCase{"hex", "0x1F", std::nullopt},
                      SHandedCase{"arabicIndicDigits", QString::fromUtf8("\u0663\u0664"), std::nullopt}),
    CASE_NAME);

namespace {

constexpr int64_t MIN_INT = INT64_MIN;
constexpr int64_t MAX_INT = INT64_MAX;

struct SRangeCase {
    const char* pszName;
    int64_t nFirst;
    int64_t nLast;
    ERangeResult eResult;
    int nEntries;
};

class HostileRange : public ::testing::TestWithParam<SRangeCase> {};

}  // namespace

// Ranges the dialog cannot produce, through the view's and the page's
// public functions: refused, or listed in every mode with each row inside
// the tables, the progress bar scaled to the entries.
TEST_P(HostileRange, isRefusedOrListedWithinTheTables)
{
    const SRangeCase& c = GetParam();
    CPathWindow window;
    ASSERT_EQ(c.eResult, window.View().m_Data.Compute(c.nFirst, c.nLast, nullptr));
    if (c.eResult != ERangeResult::Ok) {
        window.DataPage().FillPage();
        EXPECT_EQ(0, window.RowCount());
        return;
    }
    window.DataPage().SetListMode(CPathListModel::RAW_DATA);
    EXPECT_EQ(c.nEntries, window.RowCount());
    EXPECT_EQ(QString::number(c.nFirst), window.Field(IDC_FIRST_EDIT));
    EXPECT_EQ(QString::number(c.nLast), window.Field(IDC_LAST_EDIT));
    EXPECT_EQ(std::max(c.nEntries - 1, 1), window.DataPage().m_Progress->maximum()) << "the bar spans the entries";
    if (c.nEntries > 0) {
        EXPECT_EQ(QString::number(c.nLast), window.Cell(c.nEntries - 1, 0));
    }
    for (int nMode : {CPathListModel::LENGTH_FREQUENCY, CPathListModel::MAX_FREQUENCY}) {
        window.DataPage().SetListMode(nMode);
        EXPECT_EQ(c.nEntries == 0, window.RowCount() == 0) << nMode;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, HostileRange,
                         ::testing::Values(SRangeCase{"lastBelowFirst", 5, 1, ERangeResult::Ok, 0},
                                           SRangeCase{"lastAtInt64Min", 1, MIN_INT, ERangeResult::Ok, 0},
                                           SRangeCase{"int64MaxDownToInt64Min", MAX_INT, MIN_INT, ERangeResult::Ok, 0},
                                           SRangeCase{"endingAtInt64Max", MAX_INT - 2, MAX_INT, ERangeResult::Ok, 3},
                                           SRangeCase{"int64MaxAlone", MAX_INT, MAX_INT, ERangeResult::Ok, 1},
                                           SRangeCase{"firstAtInt64Min", MIN_INT, 5, ERangeResult::FirstBelowOne, 0},
                                           SRangeCase{"wholeInt64Range", 1, MAX_INT, ERangeResult::RangeTooWide, 0}),
                         CASE_NAME);

// After such a range the next Compute offers its numbers whole, and OK
// computes exactly that range again, or, for a Last below First, which
// only the view's function takes, says so and keeps the dialog open.
TEST(HostileRange, nextComputeOffersTheWholeNumbersAndTakesThemBack)
{
    for (const auto& [nFirst, nLast] : {std::pair{MAX_INT - 2, MAX_INT}, std::pair{MAX_INT, MIN_INT}}) {
        CPathWindow window;
        ASSERT_EQ(ERangeResult::Ok, window.View().m_Data.Compute(nFirst, nLast, nullptr));
        QStringList offered;
        CMessageBoxWatch watch;
        AnswerNextModal([&](QWidget* pDialog) {
            auto* pRange = static_cast<CDialog*>(pDialog);
            offered << pRange->GetDlgItemText(IDC_FIRST_EDIT) << pRange->GetDlgItemText(IDC_LAST_EDIT);
            ClickDialogButton(pDialog, IDOK);
            if (pDialog->isVisible())
                ClickDialogButton(pDialog, IDCANCEL);
        });
        const unsigned nSerial = window.View().m_Data.Serial();
        window.ClickButton(IDC_COMPUTE);
        EXPECT_EQ(QStringList({QString::number(nFirst), QString::number(nLast)}), offered);
        const bool bReversed = nLast < nFirst;
        EXPECT_EQ(bReversed ? QStringList{CRangeDialog::LastBelowFirstMessage()} : QStringList(), watch.Texts());
        EXPECT_EQ(nSerial + (bReversed ? 0 : 1), window.View().m_Data.Serial());
        EXPECT_EQ(nFirst, window.View().m_Data.m_Record.First());
        EXPECT_EQ(nLast, window.View().m_Data.m_Record.Last());
    }
}
