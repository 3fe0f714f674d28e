#include "views/GroupedNumber.h"

#include "engine/WideNumber.h"

#include <QStringList>

QString GroupedNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    value.ToText(szText);
    GroupDigits(szText, szText);
    return QString::fromLatin1(szText);
}

namespace {

constexpr qsizetype GROUP_DIGITS = 6;

// True when text is digits in groups separated by single dots: the first
// group of one to six digits, every later one of exactly six.
bool IsGroupedNumber(const QString& text)
{
    const QStringList groups = text.split(u'.');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& group = groups[i];
        const bool bSizeOk = i == 0 ? !group.isEmpty() && group.size() <= GROUP_DIGITS : group.size() == GROUP_DIGITS;
        if (!bSizeOk)
            return false;
        for (const QChar ch : group)
            if (ch < u'0' || ch > u'9')
                return false;
    }
    return true;
}

}  // namespace

QString UngroupedNumberText(const QString& text)
{
    if (!text.contains(u'.') || !IsGroupedNumber(text))
        return text;
    QString digits = text;
    digits.remove(u'.');
    return digits;
}
