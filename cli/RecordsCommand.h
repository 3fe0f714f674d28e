#pragma once

#include "cli/CommandLine.h"

// tessaline-cli records FIRST LAST: the threaded record search of this
// machine. Returns the exit status.
int RunRecordsCommand(const SRecordsArguments& arguments);
