/*
 * Asks where to export a file and writes the file all at once. AskExportFileName opens Qt's save
 * dialog in the folder of the last export, kept in the profile settings. It keeps the default
 * suffix in step with the chosen filter and remembers the folder of the chosen file.
 * WriteWholeFile writes through QSaveFile, so the target changes only on commit, and
 * SaveExportFile adds an error message box.
 */
#include "views/common/ExportFile.h"

#include "platform/shell/MessageBox.h"
#include "platform/shell/ProfileSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString EXPORT_SECTION = QStringLiteral("Export");
const QString FOLDER_ENTRY = QStringLiteral("Folder");

// The folder of the last export, or the home folder before the first one or
// once that folder is gone.
QString LastExportFolder()
{
    const QString strFolder = GetProfileString(EXPORT_SECTION, FOLDER_ENTRY);
    // A remembered folder that no longer exists falls back to the home folder.
    if (!strFolder.isEmpty() && QFileInfo(strFolder).isDir())
        return strFolder;
    return QDir::homePath();
}

// The suffix of a name filter's first pattern: "png" of "PNG pictures
// (*.png)"; empty for "All files (*)".
QString FilterSuffix(const QString& strFilter)
{
    // Only word characters right after "(*." are captured. Example: "SVG pictures (*.svg)" gives
    // "svg".
    static const QRegularExpression PATTERN(QStringLiteral("\\(\\*\\.(\\w+)"));
    return PATTERN.match(strFilter).captured(1);
}

}  // namespace

QString AskExportFileName(QWidget* pParent, const QString& strCaption, const QString& strName, const QString& strFilter)
{
    QFileDialog dialog(pParent, strCaption, LastExportFolder(), strFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets the one of the chosen type.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&dialog](const QString& strChosen) { dialog.setDefaultSuffix(FilterSuffix(strChosen)); });
    dialog.selectFile(strName);
    // Cancel, or accepting with no file chosen, gives an empty path, which callers treat as no
    // save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString strPath = dialog.selectedFiles().constFirst();
    const QString strSuffix = FilterSuffix(dialog.selectedNameFilter());
    // Only a name with no suffix gets one. Example: "chart" with the PNG filter becomes
    // "chart.png", and "chart.txt" is kept as it is.
    if (QFileInfo(strPath).suffix().isEmpty() && !strSuffix.isEmpty())
        strPath += u'.' + strSuffix;
    // The folder is stored before anything is written, so it is remembered even if the write
    // fails.
    WriteProfileString(EXPORT_SECTION, FOLDER_ENTRY, QFileInfo(strPath).absolutePath());
    return strPath;
}

QString WriteWholeFile(const QString& strPath, const CFileWriter& write)
{
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        // A writer that fails without a device error gets a general reason.
        const QString strReason = file.error() != QFileDevice::NoError
                                      ? file.errorString()
                                      : QStringLiteral("The data could not be written.");
        // cancelWriting discards the temporary file, which leaves the target untouched.
        file.cancelWriting();
        return strReason;
    }
    // The target is replaced only here. A failed commit returns its reason.
    if (!file.commit())
        return file.errorString();
    return {};
}

QString WriteFailureText(const QString& strPath, const QString& strReason)
{
    return QStringLiteral("The file \"%1\" could not be written:\n%2")
        .arg(QDir::toNativeSeparators(strPath), strReason);
}

bool SaveExportFile(QWidget* pParent, const QString& strPath, const CFileWriter& write)
{
    const QString strReason = WriteWholeFile(strPath, write);
    if (strReason.isEmpty())
        return true;
    AfxMessageBox(WriteFailureText(strPath, strReason), EMessageIcon::Error, pParent);
    return false;
}
