#include "cli/RecordsCommand.h"

#include <cstdio>

#include "cli/RecordSearchSession.h"
#include "cli/StopSignal.h"

int64_t SearchOnThisMachine(CRecordSearchSession& session, int nThreads)
{
    SRecordScanJob job;
    job.m_nFirst = session.Next();
    job.m_nEnd = session.End();
    job.m_Records = session.Running();
    job.m_nThreads = nThreads;
    job.m_fnStop = [&session] { return StopSignal() != 0 || session.OutputFailed(); };
    return ScanRecords(job, session);
}

int RunRecordsCommand(const SRecordsArguments& arguments)
{
    // From the start: a Ctrl+C while the checkpoint is read still ends
    // with a checkpoint.
    InstallStopHandlers();
    CRecordSearchSession session(arguments, "tessaline-cli");
    if (const std::string szError = session.Begin(); !szError.empty()) {
        std::fprintf(stderr, "tessaline-cli: %s\n", szError.c_str());
        return 2;
    }
    // The signal is read once the search has ended, not before.
    const int64_t nNext = SearchOnThisMachine(session, arguments.m_nThreads);
    return session.Finish(nNext, StopSignal());
}
