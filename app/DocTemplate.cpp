/*
 * Reads the type's New-dialog name from field two of its document string.
 */
#include "app/DocTemplate.h"

#include "platform/shell/ResourceStrings.h"

QString SDocTemplate::GetFileNewName() const
{
    return DocStringField(nResourceId, DOC_FILE_NEW_NAME);
}
