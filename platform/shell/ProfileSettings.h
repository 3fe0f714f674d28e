// Per-user profile values, read and written by section and entry. The key is
// named once with SetRegistryKey; each section is a settings group. On Linux
// the values live in ~/.config/<company>/<application>.conf.
#pragma once

#include <QString>

// Names the settings key: company, then the application's name.
void SetRegistryKey(const QString& company, const QString& application);

// A missing or unreadable value gives the default.
int GetProfileInt(const QString& section, const QString& entry, int nDefault);
QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault = QString());
bool WriteProfileInt(const QString& section, const QString& entry, int nValue);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
