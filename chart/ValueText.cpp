#include "chart/ValueText.h"

#include "engine/WideNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The whole number nearest to the value, halves upwards.
__int128 NearestWhole(const SScaleValue& value)
{
    const bool bUp = 2 * static_cast<__int128>(value.m_nNumerator) >= value.m_nDenominator;
    return bUp ? value.m_nWhole + 1 : value.m_nWhole;
}

// The limbs of a magnitude: 128 bits hold less than 10^39, so the high limb
// stays far below 10^18.
CWideNumber WideOf(unsigned __int128 nMagnitude)
{
    const auto nBase = static_cast<unsigned __int128>(WIDE_BASE);
    return CWideNumber{static_cast<int64_t>(nMagnitude % nBase), static_cast<int64_t>(nMagnitude / nBase % nBase),
                       static_cast<int64_t>(nMagnitude / nBase / nBase)};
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
        return WholeValueText(NearestWhole(value));
    return FormatValue(nPrecision, value.ToDouble());
}

QString WholeValueText(__int128 nValue)
{
    // The magnitude in unsigned arithmetic: the negative of the smallest
    // value has no signed counterpart.
    const bool bNegative = nValue < 0;
    const auto nMagnitude
        = bNegative ? -static_cast<unsigned __int128>(nValue) : static_cast<unsigned __int128>(nValue);
    char szText[NUMBER_TEXT_SIZE];
    WriteGroupedText(szText, WideOf(nMagnitude));
    return (bNegative ? QStringLiteral("-") : QString()) + QString::fromLatin1(szText);
}
