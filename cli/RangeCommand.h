#pragma once

#include <cstdint>
#include <string>

#include "cli/CommandLine.h"

enum class EFrequencyTable { None, Length, Maximum };

struct SRangeArguments {
    int64_t m_nFirst = 1;
    int64_t m_nLast = 1;
    EFrequencyTable m_eFrequencies = EFrequencyTable::None;
    SOutputOptions m_Output;
};

// The widest range a frequency table counts: its counts are 32-bit, so no
// count can pass INT32_MAX.
inline constexpr int64_t MAX_FREQUENCY_RANGE = 2'147'483'647;

// What makes the arguments unusable beyond the parser's checks; empty when
// they hold.
std::string CheckRangeArguments(const SRangeArguments& arguments);

// tessaline-cli range FIRST LAST: the length and maximum of every start,
// streamed, then the two records of the range; or a frequency table.
// Returns the exit status.
int RunRangeCommand(const SRangeArguments& arguments);
