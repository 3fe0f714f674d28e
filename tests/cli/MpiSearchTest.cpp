// tessaline-mpi on three processes gives what tessaline-cli gives, and a
// rank that dies leaves a checkpoint the search goes on from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "engine/Checkpoint.h"

namespace {

#if defined(TESSALINE_MPI) && defined(TESSALINE_MPIRUN)
const char* const MPI_PROGRAM = TESSALINE_MPI;
const char* const MPIRUN = TESSALINE_MPIRUN;
#else
const char* const MPI_PROGRAM = "";
const char* const MPIRUN = "";
#endif

// Open MPI refuses to run as root unless told twice.
std::vector<std::string> MpiEnvironment()
{
    return {"OMPI_ALLOW_RUN_AS_ROOT=1", "OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1"};
}

std::vector<std::string> MpiArguments(std::vector<std::string> search)
{
    std::vector<std::string> arguments{"--oversubscribe", "-np", "3", MPI_PROGRAM};
    arguments.insert(arguments.end(), search.begin(), search.end());
    return arguments;
}

std::string WithoutElapsed(const std::string& szCsv)
{
    std::string szResult;
    std::istringstream stream(szCsv);
    for (std::string szLine; std::getline(stream, szLine);)
        szResult += szLine.substr(0, szLine.rfind(',')) + "\n";
    return szResult;
}

const std::vector<std::string> SEARCH{"records", "1", "1e7", "--quiet", "--format", "csv"};

const std::string& CliOutput()
{
    static const std::string szOut = RunChild(TESSALINE_CLI, SEARCH).m_szOut;
    return szOut;
}

class CMpiSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (*MPI_PROGRAM == '\0' || !std::filesystem::exists(MPIRUN))
            GTEST_SKIP() << "tessaline-mpi or mpirun is not built or installed here";
    }
};

TEST_F(CMpiSearchTest, ThreeProcessesGiveTheOutputOfTessalineCli)
{
    const SChildResult result = RunChild(MPIRUN, MpiArguments(SEARCH), MpiEnvironment());
    ASSERT_EQ(result.m_nExitStatus, 0) << result.m_szErr;
    EXPECT_EQ(WithoutElapsed(result.m_szOut), WithoutElapsed(CliOutput()));
}

// The process of the run with OMPI_COMM_WORLD_RANK=nRank, among the
// children of mpirun.
pid_t RankProcess(pid_t nMpirun, int nRank)
{
    const std::string szWanted = "OMPI_COMM_WORLD_RANK=" + std::to_string(nRank);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string szStat;
        std::getline(stat, szStat);
        const std::size_t nClose = szStat.rfind(')');
        if (nClose == std::string::npos)
            continue;
        std::istringstream fields(szStat.substr(nClose + 2));
        std::string szState;
        pid_t nParent = 0;
        fields >> szState >> nParent;
        if (nParent != nMpirun)
            continue;
        std::ifstream environ(entry.path() / "environ");
        for (std::string szVariable; std::getline(environ, szVariable, '\0');) {
            if (szVariable == szWanted)
                return static_cast<pid_t>(std::stoi(entry.path().filename().string()));
        }
    }
    return 0;
}

// Long enough, on one thread a rank, that rank 2 still works a second after
// the first checkpoint on any machine the kernel runs on today.
const std::vector<std::string> LONG_SEARCH{"records", "1", "2e8", "--quiet", "--format", "csv", "--threads", "1"};

TEST_F(CMpiSearchTest, ARankThatDiesLeavesACheckpointToGoOnFrom)
{
    CTempFolder folder;
    const std::string szCheckpoint = folder.Path("mpi.checkpoint");
    std::vector<std::string> search = LONG_SEARCH;
    search.insert(search.end(), {"--checkpoint", szCheckpoint, "--checkpoint-every", "1"});
    CChildProcess mpirun(MPIRUN, MpiArguments(search), MpiEnvironment());
    // Once rank 0 has written its first state the search runs; a second
    // later the periodic save has been made.
    for (int i = 0; i < 3000 && !std::filesystem::exists(szCheckpoint); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const pid_t nWorker = RankProcess(mpirun.Pid(), 2);
    ASSERT_NE(nWorker, 0);
    ::kill(nWorker, SIGKILL);
    const SChildResult result = mpirun.Wait();
    EXPECT_NE(result.m_nExitStatus, 0);
    // mpirun names the rank; rank 0's own word on its stop comes only when
    // it is not killed first, so the test does not count on it.
    EXPECT_NE(result.m_szErr.find("rank 2"), std::string::npos) << result.m_szErr;

    std::string szError;
    const std::optional<SCheckpoint> checkpoint = CheckpointFromText(ReadWholeFile(szCheckpoint), szError);
    ASSERT_TRUE(checkpoint) << szError;
    std::vector<std::string> resume = LONG_SEARCH;
    resume.insert(resume.end(), {"--resume", szCheckpoint});
    const SChildResult resumed = RunChild(TESSALINE_CLI, resume);
    ASSERT_EQ(resumed.m_nExitStatus, 0) << resumed.m_szErr;
    EXPECT_EQ(WithoutElapsed(resumed.m_szOut), WithoutElapsed(RunChild(TESSALINE_CLI, LONG_SEARCH).m_szOut));
}

// A rank that hangs (stopped) costs the run its own share only: its item
// goes to the other rank, the result is whole, and the hung rank is named
// (status 1: the run could not end together with it).
TEST_F(CMpiSearchTest, AStoppedRankIsWorkedAroundAndNamed)
{
    CTempFolder folder;
    const std::string szCheckpoint = folder.Path("mpi.checkpoint");
    const std::vector<std::string> search{"records", "1", "4e7", "--quiet", "--format", "csv", "--threads", "1"};
    CChildProcess mpirun(MPIRUN, MpiArguments(With(search, {"--checkpoint", szCheckpoint})), MpiEnvironment());
    for (int i = 0; i < 3000 && !std::filesystem::exists(szCheckpoint); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const pid_t nWorker = RankProcess(mpirun.Pid(), 2);
    ASSERT_NE(nWorker, 0);
    ::kill(nWorker, SIGSTOP);
    const SChildResult result = mpirun.Wait();
    EXPECT_EQ(result.m_nExitStatus, 1) << result.m_szErr;
    EXPECT_NE(result.m_szErr.find("rank 2 never answered"), std::string::npos) << result.m_szErr;
    EXPECT_EQ(WithoutElapsed(result.m_szOut), WithoutElapsed(RunChild(TESSALINE_CLI, search).m_szOut));
    std::string szError;
    const std::optional<SCheckpoint> checkpoint = CheckpointFromText(ReadWholeFile(szCheckpoint), szError);
    ASSERT_TRUE(checkpoint) << szError;
    EXPECT_TRUE(checkpoint->IsFinished());
}

struct SStopCase {
    const char* m_pszName;
    int m_nRank;  // the process signalled: -1 mpirun itself
    int m_nSignal;
};

void PrintTo(const SStopCase& c, std::ostream* pOut)
{
    *pOut << c.m_pszName;
}

class CMpiStopTest : public CMpiSearchTest, public ::testing::WithParamInterface<SStopCase> {};

// However the run is stopped, the checkpoint is whole and holds what rank 0
// reported tested. A kill while a periodic save is still flushing may
// leave its temporary file; the next run removes it.
TEST_P(CMpiStopTest, LeavesAWholeCheckpointThatTheNextRunCleansUp)
{
    CTempFolder folder;
    const std::string szCheckpoint = folder.Path("mpi.checkpoint");
    CChildProcess mpirun(MPIRUN, MpiArguments(With(LONG_SEARCH, {"--checkpoint", szCheckpoint})), MpiEnvironment());
    for (int i = 0; i < 3000 && !std::filesystem::exists(szCheckpoint); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const pid_t nTarget = GetParam().m_nRank < 0 ? mpirun.Pid() : RankProcess(mpirun.Pid(), GetParam().m_nRank);
    ASSERT_NE(nTarget, 0);
    ::kill(nTarget, GetParam().m_nSignal);
    const SChildResult result = mpirun.Wait();
    EXPECT_NE(result.m_nExitStatus, 0);
    std::string szError;
    const std::optional<SCheckpoint> checkpoint = CheckpointFromText(ReadWholeFile(szCheckpoint), szError);
    ASSERT_TRUE(checkpoint) << szError;
    const std::size_t nTested = result.m_szErr.find("every number below ");
    if (nTested != std::string::npos) {
        EXPECT_EQ(std::stoll(result.m_szErr.substr(nTested + 19)), checkpoint->m_nNext) << result.m_szErr;
    }
    CChildProcess resumed(TESSALINE_CLI, With(LONG_SEARCH, {"--resume", szCheckpoint}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    resumed.Signal(SIGINT);
    EXPECT_EQ(resumed.Wait().m_nExitStatus, 130);
    EXPECT_EQ(FolderEntries(folder.Path("")), std::vector<std::string>{"mpi.checkpoint"});
}

INSTANTIATE_TEST_SUITE_P(Stops, CMpiStopTest,
                         ::testing::Values(SStopCase{"MpirunTerminated", -1, SIGTERM},
                                           SStopCase{"MpirunInterrupted", -1, SIGINT},
                                           SStopCase{"WorkerKilled", 1, SIGKILL}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

// Both programs read numbers alike: a leading-zero exponent is exact.
TEST_F(CMpiSearchTest, NumbersAreReadExactly)
{
    const SChildResult refused = RunChild(MPIRUN, MpiArguments({"records", "1", "5e-0000001"}), MpiEnvironment());
    EXPECT_NE(refused.m_nExitStatus, 0);
    EXPECT_NE(refused.m_szErr.find("LAST: must be a whole number, not 5e-0000001"), std::string::npos)
        << refused.m_szErr;
    const SChildResult exact
        = RunChild(MPIRUN, MpiArguments({"records", "1", "1e0000000000000000003", "--quiet", "--format", "csv"}),
                   MpiEnvironment());
    EXPECT_EQ(WithoutElapsed(exact.m_szOut),
              WithoutElapsed(RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--format", "csv"}).m_szOut));
}

}  // namespace
