// Files the user takes out of the program: the save dialog, which starts in
// the folder of the last export, and a write that either replaces the file
// whole or leaves everything as it was.
#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QWidget;

// Writes the file's contents into the device; false when it could not.
using CFileWriter = std::function<bool(QIODevice& device)>;

// Asks for the file to write, offering strName in the folder of the last
// export (the settings' "Export"/"Folder"); remembers the chosen folder.
// Empty when the user cancels.
QString AskExportFileName(QWidget* pParent, const QString& strCaption, const QString& strName,
                          const QString& strFilter);

// Writes the file through a temporary file in the same folder that replaces
// it only when everything was written. Returns the reason of a failure,
// empty on success; on failure no file, whole or partial, is left behind.
QString WriteWholeFile(const QString& strPath, const CFileWriter& write);

// WriteWholeFile, and a message naming the file and the reason when it
// fails. True when the file was written.
bool SaveExportFile(QWidget* pParent, const QString& strPath, const CFileWriter& write);

// The message of a file that could not be written.
QString WriteFailureText(const QString& strPath, const QString& strReason);
