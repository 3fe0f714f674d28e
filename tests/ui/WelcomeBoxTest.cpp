// The welcome box at start-up and the About command beside it.
#include "ShellFixture.h"
#include "about/AboutBox.h"
#include "common/ModalHelper.h"
#include "res/resource.h"

#include <QPointer>
#include <QTimerEvent>
#include <QWindow>

namespace {

TEST_F(CShellTest, WelcomeBoxShowsAtStartBesideTheMainFrame)
{
    Start();
    CAboutBox* pWelcome = m_pApp->m_pWelcomeBox;
    ASSERT_NE(pWelcome, nullptr);
    EXPECT_TRUE(pWelcome->IsWelcome());
    EXPECT_TRUE(pWelcome->isVisible());
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(pWelcome->windowHandle()->transientParent(), Frame()->windowHandle());
}

// The About box is a second, modal box; the welcome box goes on its own
// timer afterwards and only it clears the application's pointer.
TEST_F(CShellTest, AboutCommandOpensASecondBox)
{
    Start();
    QPointer<CAboutBox> pWelcome = m_pApp->m_pWelcomeBox;
    ASSERT_FALSE(pWelcome.isNull());
    bool bAboutShown = false;
    AnswerNextModal([&](QWidget* pModal) {
        auto* pAbout = qobject_cast<CAboutBox*>(pModal);
        bAboutShown
            = pAbout != nullptr && pAbout != pWelcome && !pAbout->IsWelcome() && pAbout->GetDlgItem(IDOK)->isVisible();
        if (pAbout != nullptr)
            pAbout->accept();
    });
    Frame()->SendCommand(ID_APP_ABOUT);
    EXPECT_TRUE(bAboutShown);
    ASSERT_FALSE(pWelcome.isNull());
    EXPECT_EQ(m_pApp->m_pWelcomeBox, pWelcome.data());
    for (int i = 0; i <= CAboutBox::WELCOME_MS / WELCOME_TIMER_MS && !pWelcome.isNull(); ++i) {
        QTimerEvent tick(pWelcome->GetWelcomeTimerId());
        QApplication::sendEvent(pWelcome, &tick);
    }
    EXPECT_EQ(m_pApp->m_pWelcomeBox, nullptr);
}

// The program ends while the welcome box still shows: the box goes with the
// main frame and the pointer with it (run under the address sanitizer too).
TEST_F(CShellTest, EndingWhileTheWelcomeBoxShowsLeavesNoDanglingPointer)
{
    Start();
    QPointer<CAboutBox> pWelcome = m_pApp->m_pWelcomeBox;
    ASSERT_FALSE(pWelcome.isNull());
    Exit();
    EXPECT_TRUE(pWelcome.isNull());
}

}  // namespace
