/*
 * Builds the grouped decimal text of a wide value: it is written into a fixed buffer, grouped in
 * the same buffer, then read as Latin-1.
 */
#include "views/GroupedNumber.h"

#include "engine/WideNumber.h"

QString GroupedNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    value.ToText(szText);
    GroupDigits(szText, szText);
    return QString::fromLatin1(szText);
}

QString WidestStartText()
{
    return QString(18, QLatin1Char('9'));
}

QString WidestGroupedNumberText()
{
    // Every limb at WIDE_BASE - 1 gives the largest wide value, so its text is the longest a field
    // can show.
    return GroupedNumberText(CWideNumber{WIDE_BASE - 1, WIDE_BASE - 1, WIDE_BASE - 1});
}
