#include "app/TessalineApp.h"

#include "about/AboutBox.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/NewTypeDialog.h"
#include "app/TessalineDoc.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/ProfileSettings.h"
#include "platform/shell/ResourceStrings.h"
#include "res/resource.h"
#include "views/paths/TessalinePathView.h"
#include "views/single/TessalineSingleView.h"
#include "views/maxima/SearchFile.h"
#include "views/maxima/TessalineView.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

const QString OPTIONS_SECTION = QStringLiteral("Options");
const QString START_MAXIMIZED_ENTRY = QStringLiteral("StartMaximized");

template <class TView>
CFormView* CreateView(QWidget* pParent)
{
    return new TView(pParent);
}

// The platform's switches ask for something other than a new document. They
// begin with '-', and on Windows also with '/', which elsewhere starts a path.
bool IsSwitch(const QString& argument)
{
#ifdef Q_OS_WIN
    if (argument.startsWith(QLatin1Char('/')))
        return true;
#endif
    return argument.startsWith(QLatin1Char('-'));
}

}  // namespace

// Out of line: the header knows the main frame by name only.
CTessalineApp::CTessalineApp() = default;

// The main frame goes first, while the application is still registered.
CTessalineApp::~CTessalineApp()
{
    m_pMainFrame.reset();
}

CTessalineApp* CTessalineApp::Get()
{
    return static_cast<CTessalineApp*>(CAppLink::Get());
}

QWidget* CTessalineApp::MainWindow() const
{
    return m_pMainFrame.get();
}

bool CTessalineApp::InitInstance(const QStringList& arguments, int nCmdShow)
{
    // The application's name is its title string: message boxes show it, and
    // it names the settings key.
    const QString appName = LoadResString(AFX_IDS_APP_TITLE);
    QCoreApplication::setApplicationName(appName);
    // Control containment and 3-D controls need nothing on Qt.
    SetRegistryKey(QStringLiteral("Orvik_Software"), appName);

    AddDocTemplate(IDR_SINGLE_TYPE, CreateView<CTessalineSingleView>);
    AddDocTemplate(IDR_PATH_TYPE, CreateView<CTessalinePathView>);
    AddDocTemplate(IDR_MAXIMA_TYPE, CreateView<CTessalineView>);
    m_pSingleTemplate = FindTemplate(IDR_SINGLE_TYPE);
    m_pPathTemplate = FindTemplate(IDR_PATH_TYPE);
    m_pMaximaTemplate = FindTemplate(IDR_MAXIMA_TYPE);

    m_pMainFrame = std::make_unique<CMainFrame>(this);
    if (!m_pMainFrame->OnCreate())
        return false;

    SetStartMaximized(GetProfileInt(OPTIONS_SECTION, START_MAXIMIZED_ENTRY, 0) != 0);

    if (!ProcessShellCommand(arguments))
        return false;

    m_pMainFrame->ShowWithSavedPlacement(nCmdShow);
    m_pMainFrame->repaint();
    return true;
}

int CTessalineApp::ExitInstance(int nExitCode)
{
    WriteProfileInt(OPTIONS_SECTION, START_MAXIMIZED_ENTRY, IsStartMaximized() ? 1 : 0);
    return nExitCode;
}

void CTessalineApp::AddDocTemplate(int nResourceId, std::function<CFormView*(QWidget*)> pfnCreateView)
{
    auto pTemplate = std::make_unique<SDocTemplate>();
    pTemplate->nResourceId = nResourceId;
    pTemplate->pfnCreateView = std::move(pfnCreateView);
    m_templates.push_back(std::move(pTemplate));
}

const SDocTemplate* CTessalineApp::FindTemplate(int nResourceId) const
{
    for (const auto& pTemplate : m_templates) {
        if (pTemplate->nResourceId == nResourceId)
            return pTemplate.get();
    }
    return nullptr;
}

// No argument: one single-sequence window. The first argument that is not a
// switch is a file to open; switches alone open nothing. A kept record
// search opens in a record-search window; one that cannot be opened is
// told, and the program starts without it.
bool CTessalineApp::ProcessShellCommand(const QStringList& arguments)
{
    bool bSwitch = false;
    for (const QString& argument : arguments) {
        if (IsSwitch(argument)) {
            bSwitch = true;
            continue;
        }
        if (IsSearchFile(argument)) {
            OpenSearchFile(argument);
            return true;
        }
        return OpenDocumentFile(argument) != nullptr;
    }
    if (!bSwitch)
        OpenNewDocument(IDR_SINGLE_TYPE);
    return true;
}

CChildFrame* CTessalineApp::OpenNewDocument(int nResourceId)
{
    const SDocTemplate* pTemplate = FindTemplate(nResourceId);
    if (pTemplate == nullptr || m_pMainFrame == nullptr)
        return nullptr;
    auto pDocument = std::make_shared<CTessalineDoc>();
    if (!pDocument->OnNewDocument())
        return nullptr;
    return m_pMainFrame->CreateChildFrame(*pTemplate, std::move(pDocument));
}

CChildFrame* CTessalineApp::OpenDocumentFile(const QString& pathName)
{
    auto pDocument = std::make_shared<CTessalineDoc>();
    if (!pDocument->OnOpenDocument(pathName)) {
        AfxMessageBox(QStringLiteral("Failed to open document."));
        return nullptr;
    }
    return m_pMainFrame->CreateChildFrame(*m_pSingleTemplate, std::move(pDocument));
}

void CTessalineApp::OnFileNew()
{
    QStringList names;
    for (const auto& pTemplate : m_templates)
        names.append(pTemplate->GetFileNewName());
    CNewTypeDialog dialog(names, m_pMainFrame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int nRow = dialog.GetSelection();
    if (nRow >= 0 && nRow < int(m_templates.size()))
        OpenNewDocument(m_templates[size_t(nRow)]->nResourceId);
}

void CTessalineApp::OnFileOpen()
{
    QFileDialog dialog(m_pMainFrame.get(), QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("All Files (*)"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenDocumentFile(dialog.selectedFiles().first());
}

void CTessalineApp::OnFileOpenSearch()
{
    QFileDialog dialog(m_pMainFrame.get(), QStringLiteral("Open Search"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Record searches (*.json)"), QStringLiteral("All Files (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenSearchFile(dialog.selectedFiles().first());
}

// The file is read whole and checked before any window opens, so a file
// that is refused changes nothing.
CChildFrame* CTessalineApp::OpenSearchFile(const QString& strPath)
{
    QString strMessage;
    const std::optional<SCheckpoint> search = ReadSearchFile(strPath, strMessage);
    if (!search) {
        AfxMessageBox(strMessage, EMessageIcon::Exclamation, m_pMainFrame.get());
        return nullptr;
    }
    CChildFrame* pFrame = OpenNewDocument(IDR_MAXIMA_TYPE);
    if (auto* pView = pFrame != nullptr ? qobject_cast<CTessalineView*>(pFrame->GetActiveView()) : nullptr)
        pView->ShowKeptSearch(*search);
    return pFrame;
}

// The About box, modal, on its own: the welcome box, if it still shows, is
// another box and goes on its own timer.
void CTessalineApp::OnAppAbout()
{
    CAboutBox aboutBox;
    aboutBox.DoModal();
}

void CTessalineApp::OnShowMaximized()
{
    SetStartMaximized(!IsStartMaximized());
    const int nCmdShow = IsStartMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (CChildFrame* pFrame = m_pMainFrame->GetActiveChildFrame())
        pFrame->ActivateFrame(nCmdShow);
    else
        m_pMainFrame->ActivateFrame(nCmdShow);
}

void CTessalineApp::OnUpdateShowMaximized(SCmdUI& ui)
{
    ui.nCheck = IsStartMaximized() ? 1 : 0;
}

// The About command (57664) joins this table once the About box exists.
const SCmdEntry<CTessalineApp> CTessalineApp::COMMANDS[] = {
    {ID_FILE_NEW, &CTessalineApp::OnFileNew},
    {ID_FILE_OPEN, &CTessalineApp::OnFileOpen},
    {ID_FILE_OPEN_SEARCH, &CTessalineApp::OnFileOpenSearch},
    {ID_SHOW_MAXIMIZED, &CTessalineApp::OnShowMaximized, &CTessalineApp::OnUpdateShowMaximized},
    {ID_APP_ABOUT, &CTessalineApp::OnAppAbout},
};

bool CTessalineApp::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    return DispatchCmdMsg(COMMANDS, *this, nId, pUpdate);
}
