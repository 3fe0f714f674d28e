// tessaline-mpi: the record search of tessaline-cli spread over the ranks
// of an MPI run, with the same output and checkpoints.
#include <mpi.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "cli/CommandLine.h"
#include "cli/HelpFormatter.h"
#include "cli/MpiRecordSearch.h"
#include "cli/RecordSearchSession.h"
#include "cli/RecordsCommand.h"
#include "cli/StopSignal.h"

namespace {

constexpr int GO_ON = -1;

// Rank 0 reads the arguments and the checkpoint; the exit status it
// decides on (GO_ON: search) and the threads go to every rank.
struct SStart {
    int m_nStatus = GO_ON;
    int m_nThreads = 0;
};

SStart ShareStart(SStart start)
{
    int values[2] = {start.m_nStatus, start.m_nThreads};
    MPI_Bcast(values, 2, MPI_INT, 0, MPI_COMM_WORLD);
    return SStart{values[0], values[1]};
}

int RunCoordinator(int argc, char** argv, int nRanks)
{
    CLI::App app("The record search of tessaline-cli over the processes of an MPI run.", "tessaline-mpi");
    app.formatter(std::make_shared<CHelpFormatter>());
    app.set_version_flag("--version", "tessaline-mpi " TESSALINE_VERSION);
    app.require_subcommand(1);
    SRecordsArguments arguments;
    CLI::App* pRecords = AddRecordsCommand(app, arguments);
    std::optional<int> nExit = ParseCommandLine(app, argc, argv);
    if (!nExit) {
        if (const std::string szError = CheckRange(arguments.m_nFirst, arguments.m_nLast); !szError.empty())
            nExit = ReportBadInput(*pRecords, szError);
    }
    if (nExit) {
        ShareStart(SStart{*nExit, 0});
        return *nExit;
    }
    InstallStopHandlers();
    CRecordSearchSession session(arguments, "tessaline-mpi");
    if (const std::string szError = session.Begin(); !szError.empty()) {
        std::fprintf(stderr, "tessaline-mpi: %s\n", szError.c_str());
        ShareStart(SStart{2, 0});
        return 2;
    }
    ShareStart(SStart{GO_ON, arguments.m_nThreads});
    if (nRanks == 1) {
        const int64_t nNext = SearchOnThisMachine(session, arguments.m_nThreads);
        return session.Finish(nNext, StopSignal());
    }
    const SCoordination end = CoordinateRecordSearch(session, nRanks);
    const int nStatus = session.Finish(end.m_nNext, end.m_szWhy.empty() ? StopSignal() : 0, end.m_szWhy);
    // Ranks still at work are not waited for: their items are not merged.
    if (end.m_nNext < session.End()) {
        std::fflush(nullptr);
        MPI_Abort(MPI_COMM_WORLD, nStatus);
    }
    // A rank that hangs would hold MPI_Finalize for ever; the result is
    // whole and saved, so rank 0 leaves, and mpirun ends the rest.
    if (end.m_bRanksLeftBehind) {
        std::fflush(nullptr);
        std::_Exit(nStatus);
    }
    return nStatus;
}

}  // namespace

int main(int argc, char** argv)
{
    int nProvided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &nProvided);
    int nRank = 0;
    int nRanks = 1;
    MPI_Comm_rank(MPI_COMM_WORLD, &nRank);
    MPI_Comm_size(MPI_COMM_WORLD, &nRanks);
    int nStatus = 0;
    if (nRank == 0) {
        nStatus = RunCoordinator(argc, argv, nRanks);
    } else {
        const SStart start = ShareStart(SStart{});
        if (start.m_nStatus == GO_ON)
            WorkForCoordinator(start.m_nThreads);
        else
            nStatus = start.m_nStatus;
    }
    MPI_Finalize();
    return nStatus;
}
