/*
 * Looks texts up in the string table and splits them at line feeds; a missing string or a field
 * past the last one comes back empty.
 */
#include "platform/shell/ResourceStrings.h"

#include "res/Strings.h"

QString LoadResString(int nId)
{
    const char* pszText = FindStringResource(nId);
    return pszText != nullptr ? QString::fromUtf8(pszText) : QString();
}

QString CommandPrompt(int nCommand)
{
    return LoadResString(nCommand).section(QLatin1Char('\n'), 0, 0);
}

QString DocStringField(int nResourceId, int nField)
{
    return LoadResString(nResourceId).section(QLatin1Char('\n'), nField, nField);
}
