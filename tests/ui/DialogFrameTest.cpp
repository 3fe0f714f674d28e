// The frame of every fixed-size dialog: a title and a close box (none on the
// About box), never a minimize or maximize box, and a size the user cannot
// change.
#include "about/AboutBox.h"
#include "app/NewTypeDialog.h"
#include "common/ModalHelper.h"
#include "platform/shell/MessageBox.h"
#include "views/common/RangeDialog.h"
#include "views/single/StartNumberDialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SFrameCase {
    const char* pszName;
    std::function<void()> open;  // opens the dialog modally
    bool bCloseBox;
};

void PrintTo(const SFrameCase& c, std::ostream* os)
{
    *os << c.pszName;
}

// What an open dialog's window asks of the window manager.
struct SFrameSeen {
    bool bOpened = false;
    Qt::WindowFlags flags;
    QSize size;
    QSize minimum;
    QSize maximum;
};

class DialogFrame : public ::testing::TestWithParam<SFrameCase> {};

TEST_P(DialogFrame, hasACloseBoxAtMostAndAFixedSize)
{
    const SFrameCase& c = GetParam();
    SFrameSeen seen;
    AnswerNextModal([&seen](QWidget* pModal) {
        seen = {true, pModal->windowFlags(), pModal->size(), pModal->minimumSize(), pModal->maximumSize()};
        static_cast<QDialog*>(pModal)->reject();
    });
    c.open();
    ASSERT_TRUE(seen.bOpened);
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    // Customized hints: the window manager is offered exactly these.
    EXPECT_TRUE(seen.flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(seen.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(seen.flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(seen.flags.testFlag(Qt::WindowCloseButtonHint), c.bCloseBox);
    EXPECT_EQ(seen.flags.testFlag(Qt::WindowSystemMenuHint), c.bCloseBox);
    EXPECT_EQ(seen.minimum, seen.size);
    EXPECT_EQ(seen.maximum, seen.size);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFrame,
    ::testing::Values(SFrameCase{"StartNumber", []() { CStartNumberDialog().DoModal(); }, true},
                      SFrameCase{"Range", []() { CRangeDialog().DoModal(); }, true},
                      SFrameCase{"About", []() { CAboutBox().DoModal(); }, false},
                      SFrameCase{"NewType",
                                 []() {
                                     CNewTypeDialog({QStringLiteral("One"), QStringLiteral("Two")}).exec();
                                 },
                                 true},
                      SFrameCase{"MessageBox",
                                 []() { AfxMessageBox(QStringLiteral("Note"), EMessageIcon::Exclamation); }, true}),
    [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
