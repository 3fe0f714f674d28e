#include "chart/ValueText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The scale values are shown in single precision. Values beyond the float
// range become infinite rather than undefined.
double NarrowToFloat(double dValue)
{
    if (std::isfinite(dValue) && std::fabs(dValue) > FLT_MAX)
        return std::copysign(std::numeric_limits<double>::infinity(), dValue);
    return static_cast<float>(dValue);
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
    const double dShown = NarrowToFloat(dValue);
    char szText[80];
    if (nPrecision == 0) {
        std::snprintf(szText, sizeof szText, "%.f", dShown);
        return QString::fromLatin1(szText);
    }
    const int nDecimals = nPrecision >= 1 && nPrecision <= 4 ? nPrecision : 5;
    std::snprintf(szText, sizeof szText, "%.*f", nDecimals, dShown);
    if (std::fabs(dShown) > 0.99999) {
        // Twelve significant digits, the shorter of fixed and exponential.
        const double dRead = std::strtod(szText, nullptr);
        std::snprintf(szText, sizeof szText, "%.12g", dRead);
        RemoveTrailing(szText, '.');
    } else if (std::fabs(dShown) < 1e-10) {
        return QStringLiteral("0");
    } else {
        RemoveTrailing(szText, '0');
    }
    return QString::fromLatin1(szText);
}
