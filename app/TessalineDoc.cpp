#include "app/TessalineDoc.h"

#include "platform/MessageBox.h"
#include "res/resource.h"

#include <QFile>
#include <QFileDialog>

namespace {

QString AskSaveFileName(QWidget* pParent)
{
    QFileDialog dialog(pParent, QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("All Files (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

bool CTessalineDoc::OnOpenDocument(const QString& pathName)
{
    QFile file(pathName);
    if (!file.open(QIODevice::ReadOnly))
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

bool CTessalineDoc::DoFileSave(QWidget* pParent)
{
    QString pathName = m_strPathName;
    if (pathName.isEmpty())
        pathName = AskSaveFileName(pParent);
    return !pathName.isEmpty() && OnSaveDocument(pathName);
}

bool CTessalineDoc::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    if (nId != ID_FILE_SAVE)
        return false;
    if (pUpdate == nullptr)
        DoFileSave(nullptr);
    return true;
}
