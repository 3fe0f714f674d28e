#pragma once

// Ctrl+C (SIGINT), SIGTERM and SIGHUP ask a long search to stop cleanly: the first
// one only sets a flag the search looks at between blocks; a second one
// ends the program at once, as the signal normally does.
void InstallStopHandlers();

// The signal that asked for a stop, 0 while none has.
int StopSignal();

// The exit status of a program stopped by nSignal: 130 for SIGINT, 143 for
// SIGTERM, 129 for SIGHUP, as a shell reports them.
inline int ExitStatusOfSignal(int nSignal)
{
    return 128 + nSignal;
}
