// The digits-only edit as a user meets it: what typing and pasting leave in
// it, and the balloon that says why something was refused.
#include "platform/dialogs/BalloonTip.h"
#include "platform/dialogs/DigitEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// TooMany's text states this same 18, so changing one requires changing the other.
constexpr int LIMIT = 18;

QString Unacceptable()
{
    // The refusal text is taken from the class itself, so these tests do not fix its wording.
    return CDigitEdit::UnacceptableCharacterText();
}

QString TooMany()
{
    return QStringLiteral("Only 18 digits fit here.");
}

// A shown, focused edit of LIMIT digits that keeps every refusal it gives.
class CDigitEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Edit.setMaxLength(LIMIT);
        m_Window.resize(300, 100);
        m_Edit.setGeometry(10, 10, 200, 24);
        m_Window.show();
        // The window must be shown and active and the edit focused for key clicks to reach it and
        // for the balloon to show. The connection keeps every InputRefused reason in the order
        // given.
        QApplication::setActiveWindow(&m_Window);
        m_Edit.setFocus();
        QObject::connect(&m_Edit, &CDigitEdit::InputRefused, [this](const QString& reason) { m_Refusals << reason; });
    }

    bool BalloonShows(const QString& text) const
    {
        // Of gives the tip attached to the edit, or null when none exists.
        const CBalloonTip* pTip = CBalloonTip::Of(&m_Edit);
        return pTip != nullptr && pTip->isVisible() && pTip->text() == text;
    }

    QWidget m_Window;
    CDigitEdit m_Edit{&m_Window};
    QStringList m_Refusals;
};

struct SInputCase {
    const char* pszName;
    QString before;  // the edit's text, the cursor at its end
    QString input;
    QString after;
    QStringList refusals;
};

class CTypedInputTest : public CDigitEditTest, public ::testing::WithParamInterface<SInputCase> {};
// The same fixture under two names, so that typed and pasted cases form separate suites with their
// own parameters.
class CPastedInputTest : public CDigitEditTest, public ::testing::WithParamInterface<SInputCase> {};

// gtest names each case after pszName, so names may hold only letters, digits and underscores.
const auto CASE_NAME = [](const auto& info) { return std::string(info.param.pszName); };

}  // namespace

// Every refused key is told, so "1e5" cannot become 15 unnoticed, nor a
// 19th digit vanish.
TEST_P(CTypedInputTest, keepsDigitsAndTellsOfEveryRefusedKey)
{
    const SInputCase& c = GetParam();
    m_Edit.setText(c.before);
    for (const QChar ch : c.input)
        QTest::sendKeyEvent(QTest::Click, &m_Edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    EXPECT_EQ(c.after, m_Edit.text());
    EXPECT_EQ(c.refusals, m_Refusals);
}

// In "int64Max" the first 18 digits are kept and only the 19th is refused, leaving
// "922337203685477580". A fullwidth digit is refused even though Unicode counts it as a digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, CTypedInputTest,
    ::testing::Values(SInputCase{"digits", "", "0123456789", "0123456789", {}},
                      SInputCase{"exponent", "", "1e5", "15", {Unacceptable()}},
                      SInputCase{"minus", "", "-5", "5", {Unacceptable()}},
                      SInputCase{"blank", "1", " ", "1", {Unacceptable()}},
                      SInputCase{"fullwidthDigit", "", QString::fromUtf8("\uFF11"), "", {Unacceptable()}},
                      SInputCase{"nineteenthDigit", QString(LIMIT, u'9'), "1", QString(LIMIT, u'9'), {TooMany()}},
                      SInputCase{"int64Max", "", "9223372036854775807", "922337203685477580", {TooMany()}}),
    CASE_NAME);

// A paste loses the blanks around it; anything else wrong refuses it whole.
TEST_P(CPastedInputTest, dropsSurroundingBlanksAndRefusesTheRestWhole)
{
    const SInputCase& c = GetParam();
    m_Edit.setText(c.before);
    QApplication::clipboard()->setText(c.input);
    // The text is put on the clipboard and pasted with Ctrl+V, as a user would.
    QTest::keyClick(&m_Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.after, m_Edit.text());
    EXPECT_EQ(c.refusals, m_Refusals);
}

// A refused paste leaves the earlier text unchanged ("7" stays "7"). In "pastTheLimit", 17 + 2 =
// 19 digits is over 18, so the paste is refused whole and not cut to fit. A paste of only blanks
// trims to nothing and is not a refusal.
INSTANTIATE_TEST_SUITE_P(Clipboard, CPastedInputTest,
                         ::testing::Values(SInputCase{"digits", "12", "345", "12345", {}},
                                           SInputCase{"surroundingBlanks", "", " \t27\n", "27", {}},
                                           SInputCase{"innerBlank", "", "1 000", "", {Unacceptable()}},
                                           SInputCase{"minus", "", "-5", "", {Unacceptable()}},
                                           SInputCase{"exponent", "7", "1e5", "7", {Unacceptable()}},
                                           SInputCase{"grouped", "", "1.000000", "", {Unacceptable()}},
                                           SInputCase{"nineteenDigits", "", "1234567890123456789", "", {TooMany()}},
                                           SInputCase{
                                               "pastTheLimit", QString(17, u'1'), "22", QString(17, u'1'), {TooMany()}},
                                           SInputCase{"onlyBlanks", "5", "  ", "5", {}}),
                         CASE_NAME);

TEST_F(CDigitEditTest, balloonSaysWhyAndGoesWithTheNextAcceptedKey)
{
    QTest::keyClicks(&m_Edit, "1x");
    EXPECT_TRUE(BalloonShows(Unacceptable()));
    const QRect tip = CBalloonTip::Of(&m_Edit)->geometry();
    const QRect edit(m_Edit.mapToGlobal(QPoint(0, 0)), m_Edit.size());
    // QRect's bottom is the last pixel row inside the edit, so the tip's top must be one row
    // further down.
    EXPECT_EQ(edit.bottom() + 1, tip.top()) << "just below the edit";
    EXPECT_TRUE(edit.left() <= tip.left() && tip.left() < edit.right());
    // An accepted key must hide the balloon and still be inserted after the earlier '1'.
    QTest::keyClick(&m_Edit, '2');
    EXPECT_FALSE(BalloonShows(Unacceptable()));
    EXPECT_EQ(QStringLiteral("12"), m_Edit.text());

    // setText bypasses key handling. The following key is then the 19th digit.
    m_Edit.setText(QString(LIMIT, u'3'));
    QTest::keyClick(&m_Edit, '4');
    EXPECT_TRUE(BalloonShows(TooMany()));
}

// Editing keys and a selection replaced by digits are not refusals.
TEST_F(CDigitEditTest, editingKeysAndReplacingASelectionAreAccepted)
{
    m_Edit.setText(QString(LIMIT, u'5'));
    m_Edit.selectAll();
    // Replacing a full selection adds no digits overall, so it must not count as going past the
    // limit.
    QTest::keyClick(&m_Edit, '7');
    EXPECT_EQ(QStringLiteral("7"), m_Edit.text());
    QTest::keyClick(&m_Edit, Qt::Key_Backspace);
    QTest::keyClick(&m_Edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(QString(), m_Edit.text());
    EXPECT_EQ(QStringList(), m_Refusals);
}

TEST_F(CDigitEditTest, tabIntoTheEditSelectsItsText)
{
    // The line edit is a child of m_Window and is deleted with it.
    auto* pOther = new QLineEdit(&m_Window);
    pOther->setGeometry(10, 50, 100, 24);
    pOther->show();
    QWidget::setTabOrder(pOther, &m_Edit);
    m_Edit.setText(QStringLiteral("123"));
    m_Edit.deselect();
    pOther->setFocus();
    QTest::keyClick(pOther, Qt::Key_Tab);
    ASSERT_TRUE(m_Edit.hasFocus());
    // Focus arriving by Tab must select the whole text that deselect cleared beforehand.
    EXPECT_EQ(QStringLiteral("123"), m_Edit.selectedText());
    EXPECT_FALSE(BalloonShows(Unacceptable()));
}
