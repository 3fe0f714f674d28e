// The program's top-level window: an MDI area for the child frames, the menus
// of the active window's kind, the status bar, the File commands that open
// the three kinds of window, the Window commands, Exit with the guard that
// keeps the program open while record searches run, and the saved placement.
#pragma once

#include "platform/shell/CmdTarget.h"
#include "platform/threads/MainFrameLink.h"
#include "platform/shell/ShowWindow.h"
#include "platform/shell/WindowPlacement.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMap>

#include <memory>

struct SDocTemplate;
class CAppLink;
class CChildFrame;
class CTessalineDoc;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class CMainFrame : public QMainWindow, public CCmdTarget, public CMainFrameLink {
    Q_OBJECT
public:
    explicit CMainFrame(CAppLink* pApp);
    ~CMainFrame() override;

    // Builds the frame: MDI area, menus, accelerators and the status bar.
    bool OnCreate();

    // A new child frame of the given type on pDocument, its view updated and
    // the frame shown with the default show state.
    CChildFrame* CreateChildFrame(const SDocTemplate& docTemplate, std::shared_ptr<CTessalineDoc> pDocument);
    CChildFrame* GetActiveChildFrame() const;
    QList<CChildFrame*> GetChildFrames() const;
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }

    // Sends a command the way a menu item or accelerator does: to the active
    // view, its document, this frame, then the application.
    void SendCommand(int nId);
    // Updates the items of a popup as it is about to open.
    void OnInitMenuPopup(QMenu* pPopup);
    QAction* GetCommandAction(int nCommand) const { return m_actions.value(nCommand); }
    // The menu resource on the menu bar now and its popups.
    int GetShownMenu() const { return m_nShownMenu; }
    QList<QMenu*> GetMenuPopups(int nMenuId) const { return m_menus.value(nMenuId); }
    QLabel* GetMessagePane() const { return m_pMessagePane; }

    void UpdateCloseItem(bool bRecount) override;
    // Recounts the record-search windows whose search runs; from any thread,
    // the count is taken on the user-interface thread.
    int RecountRunningSearches();
    // The captions of the windows whose record search runs.
    QStringList RunningSearchCaptions() const;
    bool IsCloseItemEnabled() const { return m_bCloseItemEnabled; }

    bool LoadSavedPlacement(SWindowPlacement& wp) const;
    void ShowWithSavedPlacement(int nCmdShow);
    // Shows the main frame in a show state (used when no child is open).
    void ActivateFrame(int nCmdShow);

    bool OnCmdMsg(int nId, SCmdUI* pUpdate) override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    // Files dropped on the frame open as kept record searches.
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void ExplainRefusedClose();
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QAction* CommandAction(int nCommand);
    void CreateMenus();
    void CreateAccelerators();
    void CreateStatusBar();
    void ShowWelcomeBox();
    void UpdateMenuBar();
    void UpdateCommandUI(QAction* pAction);
    void UpdateIndicators();
    void CreateChildWindowKeys();
    QAction* AddChildWindowKey(const QString& text, const QList<QKeySequence>& keys, void (CMainFrame::*pfnHandler)());
    void AddChildWindowKeysToSystemMenu(QMdiSubWindow* pFrame);
    void OnCloseChild();
    void OnNextChild();
    void OnPreviousChild();
    int CascadeStep(const QMdiSubWindow* pFrame) const;
    void PlaceNewChildFrame(QMdiSubWindow* pFrame);
    void UpdateWindowList(QMenu* pPopup);
    bool RouteCommand(int nId, SCmdUI* pUpdate);
    void SavePlacement();

    // View Single, Multiple or Maxima: a new document of type nType.
    template <int nType>
    void OnViewType();
    // Exit closes the frame, which the guard refuses while a search runs.
    void OnAppExit();
    void OnUpdateAppExit(SCmdUI& ui);
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnUpdateWindowCommand(SCmdUI& ui);

    static const SCmdEntry<CMainFrame> COMMANDS[];

    CAppLink* m_pApp;
    QMdiArea* m_pMdiArea = nullptr;
    QLabel* m_pMessagePane = nullptr;
    QList<QLabel*> m_indicators;
    QAction* m_pCloseChildAction = nullptr;
    QAction* m_pNextChildAction = nullptr;
    QAction* m_pPreviousChildAction = nullptr;
    QMap<int, QAction*> m_actions;
    QMap<int, QList<QMenu*>> m_menus;
    int m_nShownMenu = 0;
    int m_nRunningSearches = 0;
    bool m_bCloseItemEnabled = true;
};
