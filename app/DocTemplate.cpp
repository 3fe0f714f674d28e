#include "app/DocTemplate.h"

#include "platform/ResourceStrings.h"

QString SDocTemplate::GetDocName() const
{
    return DocStringField(nResourceId, 1);
}
