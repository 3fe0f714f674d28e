#include "app/TessalineDoc.h"

#include "app/AppLink.h"
#include "platform/shell/MessageBox.h"
#include "res/resource.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The file to save to, offering defaultPath (if any) first; empty when the
// user cancels.
QString AskSaveFileName(QWidget* pParent, const QString& defaultPath)
{
    QFileDialog dialog(pParent, QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("All Files (*)"));
    if (!defaultPath.isEmpty())
        dialog.selectFile(defaultPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

// Nothing is read, so the file is not opened either: opening a pipe for
// reading would wait for a writer.
bool CTessalineDoc::OnOpenDocument(const QString& pathName)
{
    const QFileInfo info(pathName);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return false;
    m_strPathName = pathName;
    return true;
}

bool CTessalineDoc::OnSaveDocument(const QString& pathName)
{
    QFile file(pathName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        AfxMessageBox(QStringLiteral("Failed to save document."));
        return false;
    }
    m_strPathName = pathName;
    return true;
}

// The document holds nothing, so saving writes an empty file: always ask,
// never empty the file the document was opened from behind the user's back.
bool CTessalineDoc::DoFileSave(QWidget* pParent)
{
    const QString pathName = AskSaveFileName(pParent, m_strPathName);
    return !pathName.isEmpty() && OnSaveDocument(pathName);
}

// The dialog's parent is the main frame, whichever view the command came from.
void CTessalineDoc::OnFileSave()
{
    const CAppLink* pApp = CAppLink::Get();
    DoFileSave(pApp != nullptr ? pApp->MainWindow() : nullptr);
}

const SCmdEntry<CTessalineDoc> CTessalineDoc::COMMANDS[] = {
    {ID_FILE_SAVE, &CTessalineDoc::OnFileSave},
};

bool CTessalineDoc::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    return DispatchCmdMsg(COMMANDS, *this, nId, pUpdate);
}
