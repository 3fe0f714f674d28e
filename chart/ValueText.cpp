#include "chart/ValueText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The whole number nearest to numerator / denominator, halves upwards.
std::int64_t NearestWhole(const SScaleValue& value)
{
    const __int128 nTwice = 2 * value.m_nNumerator + value.m_nDenominator;
    const __int128 nDivisor = 2 * static_cast<__int128>(value.m_nDenominator);
    __int128 nQuotient = nTwice / nDivisor;
    if (nTwice % nDivisor != 0 && nTwice < 0)
        --nQuotient;  // division truncates toward zero; this floors
    return static_cast<std::int64_t>(nQuotient);
}

void RemoveTrailing(char* pszText, char chTrailing)
{
    size_t nLength = std::strlen(pszText);
    while (nLength > 0 && pszText[nLength - 1] == chTrailing)
        pszText[--nLength] = '\0';
}

}  // namespace

QString FormatValue(int nPrecision, double dValue)
{
    char szText[80];
    if (nPrecision == 0) {
        std::snprintf(szText, sizeof szText, "%.f", dValue);
        return QString::fromLatin1(szText);
    }
    const int nDecimals = nPrecision >= 1 && nPrecision <= 4 ? nPrecision : 5;
    std::snprintf(szText, sizeof szText, "%.*f", nDecimals, dValue);
    if (std::fabs(dValue) > 0.99999) {
        // Twelve significant digits, the shorter of fixed and exponential.
        const double dRead = std::strtod(szText, nullptr);
        std::snprintf(szText, sizeof szText, "%.12g", dRead);
        RemoveTrailing(szText, '.');
    } else if (std::fabs(dValue) < 1e-10) {
        return QStringLiteral("0");
    } else {
        RemoveTrailing(szText, '0');
    }
    return QString::fromLatin1(szText);
}

QString FormatValue(int nPrecision, const SScaleValue& value)
{
    if (nPrecision == 0)
        return QString::number(NearestWhole(value));
    return FormatValue(nPrecision, value.ToDouble());
}
