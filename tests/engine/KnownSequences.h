// Sequences whose length and maximum are known, and the text of a number:
// shared by the engine tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/WideNumber.h"

inline constexpr int64_t NINES_18 = 999'999'999'999'999'999;

struct SKnownSequence {
    int64_t nStart;
    int64_t nLength;
    const char* pszMax;
    int64_t nMaxStep;
};

inline constexpr SKnownSequence KNOWN_SEQUENCES[] = {
    {1, 0, "1", 0},
    {2, 1, "2", 0},
    {3, 7, "16", 3},
    {7, 16, "52", 5},
    {8, 3, "8", 0},
    {27, 111, "9232", 77},
    {77031, 350, "21933016", 103},
    {NINES_18, 484, "2955783760070800781248", 35},
};

inline std::string Text(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    value.ToText(szText);
    return szText;
}
