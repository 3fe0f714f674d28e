// The copy keys in a list of the running program: the main window's own
// Copy command (Ctrl+C in its accelerators) must not take them from the
// focused list.
#include "ShellFixture.h"
#include "views/single/TessalineSingleView.h"

#include <QClipboard>
#include <QTest>
#include <QTreeView>

namespace {

using CListCopyKeyTest = CShellTest;

TEST_F(CListCopyKeyTest, FocusedListTakesTheCopyKeys)
{
    Start();
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    auto* pView = qobject_cast<CTessalineSingleView*>(Active()->GetActiveView());
    ASSERT_NE(pView, nullptr);
    pView->m_Data.Compute(27);
    pView->m_DataPage.FillPage();
    QTreeView* pList = pView->m_DataPage.m_List;
    pList->setFocus();
    QGuiApplication::clipboard()->clear();
    for (const auto& [eKey, eModifiers] :
         {std::pair{Qt::Key_C, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ControlModifier}}) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(pList, eKey, eModifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Index\tValue\n77\t9232\n"));
    }
}

}  // namespace
