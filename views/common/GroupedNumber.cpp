#include "views/common/GroupedNumber.h"

#include "engine/WideNumber.h"

QString GroupedNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    WriteGroupedText(szText, value);
    return QString::fromLatin1(szText);
}

namespace {

constexpr qsizetype GROUP_DIGITS = 6;

// True when text is digits in groups separated by single dots: the first
// group of one to six digits, every later one of exactly six. Read from the
// right, a dot must follow exactly six digits.
bool IsGroupedNumber(const QString& text)
{
    qsizetype nDigits = 0;  // digits since the last dot, from the right
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar ch = text[i];
        if (ch == u'.') {
            if (nDigits != GROUP_DIGITS)
                return false;
            nDigits = 0;
        } else if (ch >= u'0' && ch <= u'9') {
            ++nDigits;
        } else {
            return false;
        }
    }
    return nDigits >= 1 && nDigits <= GROUP_DIGITS;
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

QString WidestStartText()
{
    return QString(18, QLatin1Char('9'));
}

QString WidestGroupedNumberText()
{
    return GroupedNumberText(CWideNumber{WIDE_BASE - 1, WIDE_BASE - 1, WIDE_BASE - 1});
}
