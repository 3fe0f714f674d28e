// The text of a scale value.
#pragma once

#include <QString>

// dValue with nPrecision decimals (0: none; 1 to 4; any other: 5), narrowed
// to single precision first, trailing zeros of small values trimmed.
QString FormatValue(int nPrecision, double dValue);
