// A fresh application for each test: settings cleared first, then start-up as
// the program does it, with the arguments and show state a test asks for.
#pragma once

#include "app/ChildFrame.h"
#include "app/DocTemplate.h"
#include "app/MainFrame.h"
#include "app/TessalineApp.h"

#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

inline QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("Orvik_Software"), QStringLiteral("Tessaline"));
}

class CShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings settings = ProgramSettings();
        settings.clear();
        settings.sync();
    }

    void TearDown() override { m_pApp.reset(); }

    void Start(const QStringList& arguments = {}, int nCmdShow = SW_SHOWNORMAL)
    {
        m_pApp.reset();
        m_pApp = std::make_unique<CTessalineApp>();
        ASSERT_TRUE(m_pApp->InitInstance(arguments, nCmdShow));
        QApplication::processEvents();
    }

    // Ends the program: closes the main frame (which saves its placement, and
    // is refused while a search runs), runs ExitInstance, destroys the
    // application and flushes the settings for the next Start.
    void Exit()
    {
        Frame()->close();
        m_pApp->ExitInstance();
        m_pApp.reset();
        ProgramSettings().sync();
    }

    CMainFrame* Frame() const { return m_pApp->GetMainFrame(); }
    CChildFrame* Active() const { return Frame()->GetActiveChildFrame(); }

    int CountOfType(int nResourceId) const
    {
        int nCount = 0;
        for (const CChildFrame* pFrame : Frame()->GetChildFrames())
            nCount += pFrame->GetDocTemplate().nResourceId == nResourceId ? 1 : 0;
        return nCount;
    }

    void CloseAllChildren()
    {
        for (CChildFrame* pFrame : Frame()->GetChildFrames())
            pFrame->close();
        QApplication::processEvents();
    }

    // The popup of the menu bar now shown whose title is text.
    QMenu* Popup(const QString& text) const
    {
        for (QMenu* pPopup : Frame()->GetMenuPopups(Frame()->GetShownMenu())) {
            if (pPopup->title() == text)
                return pPopup;
        }
        return nullptr;
    }

    // The action of a command after its popup has run its update, as when
    // the user opens the menu.
    QAction* UpdatedAction(const QString& popup, int nCommand) const
    {
        QMenu* pPopup = Popup(popup);
        if (pPopup == nullptr)
            return nullptr;
        emit pPopup->aboutToShow();
        return Frame()->GetCommandAction(nCommand);
    }

    std::unique_ptr<CTessalineApp> m_pApp;
};
