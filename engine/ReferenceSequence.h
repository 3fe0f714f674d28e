#pragma once

#include <cstdint>

#include "engine/SequenceStepper.h"

// The straightforward loop with the plain three-limb operations and no
// zero-limb shortcuts. Not used by the program: it is the oracle the tests
// check the stepper against and the baseline the benchmarks measure it by.
CSequenceSummary ReferenceSummarizeSequence(int64_t nStart);

// The same loop from any value of a sequence, also one far above the 64-bit
// starts (1 or more).
CSequenceSummary ReferenceSummarizeValue(const CWideNumber& start);
