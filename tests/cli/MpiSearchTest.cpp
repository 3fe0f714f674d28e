// tessaline-mpi on three processes gives what tessaline-cli gives, and a
// rank that dies leaves a checkpoint the search goes on from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "cli/Checkpoint.h"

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

}  // namespace
