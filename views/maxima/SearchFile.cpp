/*
 * Reads and writes saved searches as text through the checkpoint conversions. ReadWhole loads a
 * file under a size cap, and ReadSearchFile turns the text into an SCheckpoint or into a message
 * naming the file. IsSearchFile only asks whether the text calls itself a checkpoint, and
 * SaveSearchFile hands the text to SaveExportFile.
 */
#include "views/maxima/SearchFile.h"

#include "views/common/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString CannotOpenText(const QString& strPath, const QString& strWhy)
{
    return QStringLiteral("Tessaline cannot open the search in \"%1\": the file %2.")
        .arg(QDir::toNativeSeparators(strPath), strWhy);
}

// The file's whole text; empty, with the reason, when it cannot be read.
std::optional<QByteArray> ReadWhole(const QString& strPath, QString& strWhy)
{
    // A pipe or a device would block the read or never end it.
    const QFileInfo info(strPath);
    // A missing path falls through to open, whose failure gives the reason.
    if (info.exists() && !info.isFile()) {
        strWhy = QStringLiteral("is not a regular file");
        return std::nullopt;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        strWhy = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    // A file over the cap is refused before any of it is read.
    if (file.size() > MAX_SEARCH_FILE_BYTES) {
        strWhy = QStringLiteral("is too large to be a saved search");
        return std::nullopt;
    }
    // The read is bounded to one byte over the cap, even if the file grew after the size check.
    QByteArray text = file.read(MAX_SEARCH_FILE_BYTES + 1);
    if (file.error() != QFileDevice::NoError) {
        strWhy = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<SCheckpoint> ReadSearchFile(const QString& strPath, QString& strMessage)
{
    QString strWhy;
    const std::optional<QByteArray> text = ReadWhole(strPath, strWhy);
    if (!text) {
        strMessage = CannotOpenText(strPath, strWhy);
        return std::nullopt;
    }
    std::string szError;
    std::optional<SCheckpoint> search = CheckpointFromText(std::string_view(text->constData(), text->size()), szError);
    // The parser's reason is wrapped in the same message form as a read failure.
    if (!search)
        strMessage = CannotOpenText(strPath, QString::fromStdString(szError));
    return search;
}

bool IsSearchFile(const QString& strPath)
{
    QString strWhy;
    const std::optional<QByteArray> text = ReadWhole(strPath, strWhy);
    return text && NamesItselfCheckpoint(std::string_view(text->constData(), text->size()));
}

bool SaveSearchFile(QWidget* pParent, const QString& strPath, const SCheckpoint& search)
{
    const std::string szText = CheckpointToText(search);
    return SaveExportFile(pParent, strPath, [&szText](QIODevice& device) {
        // Succeeds only when every byte was written; a short write reports failure.
        return device.write(szText.data(), qint64(szText.size())) == qint64(szText.size());
    });
}
