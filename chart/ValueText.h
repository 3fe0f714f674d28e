// The text of a scale value.
#pragma once

#include <QString>

#include <cstdint>

// A scale value as an exact fraction: the ends of a scale are whole numbers
// up to 10^38, and a step between them is a fraction of their distance, so a
// value is kept as a whole part and a fraction m_nNumerator / m_nDenominator
// (0 <= numerator < denominator) instead of in floating point, which cannot
// hold every such value. The whole part apart, no multiple of a value near
// 10^38 is needed, so nothing overflows 128 bits.
struct SScaleValue {
    __int128 m_nWhole = 0;
    std::int64_t m_nNumerator = 0;
    std::int64_t m_nDenominator = 1;

    bool IsWhole() const { return m_nNumerator == 0; }
    double ToDouble() const
    {
        return static_cast<double>(m_nWhole) + static_cast<double>(m_nNumerator) / static_cast<double>(m_nDenominator);
    }
};

// dValue with nPrecision decimals (0: none; 1 to 4; any other: 5), trailing
// zeros of small values trimmed.
QString FormatValue(int nPrecision, double dValue);
// The same for an exact value; with no decimals its digits are exact at any
// size (a fraction is rounded to the nearest whole number, halves upwards)
// and grouped as WholeValueText groups them.
QString FormatValue(int nPrecision, const SScaleValue& value);
// A whole scale value grouped as the lists group numbers, with a "." after
// every six digits from the right ("1.000000"), every digit kept; a negative
// value gets a minus sign before its groups.
QString WholeValueText(__int128 nValue);
