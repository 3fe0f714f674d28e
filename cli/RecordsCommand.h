#pragma once

#include <cstdint>

#include "cli/CommandLine.h"

class CRecordSearchSession;

// Runs the rest of a session's search on this machine's threads (0: every
// core) and returns the first start number not tested.
int64_t SearchOnThisMachine(CRecordSearchSession& session, int nThreads);

// tessaline-cli records FIRST LAST: the threaded record search of this
// machine. Returns the exit status.
int RunRecordsCommand(const SRecordsArguments& arguments);
