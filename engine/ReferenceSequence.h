#pragma once

#include <cstdint>

#include "engine/SequenceStepper.h"

// The straightforward loop with the plain three-limb operations and no
// zero-limb shortcuts. Not used by the program: it is the oracle the tests
// check the stepper against and the baseline the benchmarks measure it by.
CSequenceSummary ReferenceSummarizeSequence(int64_t nStart);
