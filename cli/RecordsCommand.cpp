#include "cli/RecordsCommand.h"

#include <cstdio>

#include "cli/RecordSearchSession.h"
#include "cli/StopSignal.h"

int RunRecordsCommand(const SRecordsArguments& arguments)
{
    CRecordSearchSession session(arguments, "tessaline-cli");
    if (const std::string szError = session.Begin(); !szError.empty()) {
        std::fprintf(stderr, "tessaline-cli: %s\n", szError.c_str());
        return 2;
    }
    InstallStopHandlers();
    SRecordScanJob job;
    job.m_nFirst = session.Next();
    job.m_nEnd = session.End();
    job.m_Records = session.Running();
    job.m_nThreads = arguments.m_nThreads;
    job.m_fnStop = [] { return StopSignal() != 0; };
    const int64_t nNext = ScanRecords(job, session);
    return session.Finish(nNext, StopSignal());
}
