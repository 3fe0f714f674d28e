#include "platform/shell/ProfileSettings.h"

#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::mutex g_keyMutex;
std::atomic<bool> g_bToldUnreadable{false};
QString g_strCompany;
QString g_strApplication;

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

// Settings that cannot be read give the defaults; the user hears of it
// once, not at every value.
void TellOnceWhenUnreadable(const QSettings& settings)
{
    const QFileInfo file(settings.fileName());
    const bool bUnreadable
        = settings.status() != QSettings::NoError || (file.exists() && (!file.isFile() || !file.isReadable()));
    if (bUnreadable && !g_bToldUnreadable.exchange(true))
        std::fprintf(stderr, "The settings in %s cannot be read; the defaults are used.\n",
                     qPrintable(settings.fileName()));
}

// A fresh settings object on the registered key; Qt shares the file's cache
// between objects, so values written by one are seen by the next.
QSettings OpenSettings()
{
    std::lock_guard lock(g_keyMutex);
    return QSettings(g_strCompany, g_strApplication);
}

QVariant ReadValue(const QString& section, const QString& entry)
{
    const QSettings settings = OpenSettings();
    TellOnceWhenUnreadable(settings);
    return settings.value(Key(section, entry));
}

bool Write(const QString& section, const QString& entry, const QVariant& value)
{
    QSettings settings = OpenSettings();
    settings.setValue(Key(section, entry), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

void SetRegistryKey(const QString& company, const QString& application)
{
    std::lock_guard lock(g_keyMutex);
    g_strCompany = company;
    g_strApplication = application;
}

int GetProfileInt(const QString& section, const QString& entry, int nDefault)
{
    bool bOk = false;
    const int nValue = ReadValue(section, entry).toInt(&bOk);
    return bOk ? nValue : nDefault;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault)
{
    const QVariant value = ReadValue(section, entry);
    if (!value.isValid())
        return strDefault;
    // A hand-written value with commas and no quotes reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool WriteProfileInt(const QString& section, const QString& entry, int nValue)
{
    return Write(section, entry, nValue);
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return Write(section, entry, value);
}
