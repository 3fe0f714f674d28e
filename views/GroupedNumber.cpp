#include "views/GroupedNumber.h"

#include "engine/WideNumber.h"

QString GroupedNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    value.ToText(szText);
    GroupDigits(szText, szText);
    return QString::fromLatin1(szText);
}
