// The application object: names the settings key, registers the three kinds
// of document, creates the main frame, opens the first window, handles New,
// Open and Show Maximized, and keeps the start-maximized option from one run
// to the next.
#pragma once

#include "app/AppLink.h"
#include "app/DocTemplate.h"
#include "platform/shell/ShowWindow.h"

#include <QStringList>

#include <memory>
#include <vector>

class CChildFrame;
class CMainFrame;

class CTessalineApp : public CAppLink {
public:
    CTessalineApp();
    ~CTessalineApp() override;

    // The one application object, or nullptr.
    static CTessalineApp* Get();

    // Start-up with the program's arguments (without the program's name) and
    // the show state it was started with; false ends the program.
    bool InitInstance(const QStringList& arguments, int nCmdShow = SW_SHOWNORMAL);
    // Writes the start-maximized option; returns the program's exit code,
    // the event loop's (nExitCode).
    int ExitInstance(int nExitCode = 0);

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    QWidget* MainWindow() const override;
    // The registered document type with that resource number, or nullptr.
    const SDocTemplate* FindTemplate(int nResourceId) const;

    // A new, empty document of the given type in a new window.
    CChildFrame* OpenNewDocument(int nResourceId) override;
    // A file opened as the first document type; nothing is read from it.
    CChildFrame* OpenDocumentFile(const QString& pathName);

    CChildFrame* OpenSearchFile(const QString& strPath) override;
    // When set, child frames opened with the default show state open maximized.
    bool IsStartMaximized() const override { return m_bStartMaximized; }
    void SetStartMaximized(bool bStartMaximized) override { m_bStartMaximized = bStartMaximized; }

    bool OnCmdMsg(int nId, SCmdUI* pUpdate) override;

private:
    void OnFileNew();
    void OnFileOpen();
    void OnFileOpenSearch();
    void OnAppAbout();
    // Toggles the start-maximized option and shows the active child, or the
    // main frame when no child is open, maximized or normal to match.
    void OnShowMaximized();
    void OnUpdateShowMaximized(SCmdUI& ui);

    static const SCmdEntry<CTessalineApp> COMMANDS[];

    void AddDocTemplate(int nResourceId, std::function<CFormView*(QWidget*)> pfnCreateView);
    bool ProcessShellCommand(const QStringList& arguments);

    std::vector<std::unique_ptr<SDocTemplate>> m_templates;
    const SDocTemplate* m_pSingleTemplate = nullptr;
    const SDocTemplate* m_pPathTemplate = nullptr;
    const SDocTemplate* m_pMaximaTemplate = nullptr;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    bool m_bStartMaximized = false;
};
