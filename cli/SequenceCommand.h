#pragma once

#include <cstdint>

#include "cli/CommandLine.h"

struct SSequenceArguments {
    int64_t m_nStart = 1;
    SOutputOptions m_Output;
};

// tessaline-cli sequence N: every value with its step, then the length, the
// maximum and the step of the maximum. Returns the exit status.
int RunSequenceCommand(const SSequenceArguments& arguments);
