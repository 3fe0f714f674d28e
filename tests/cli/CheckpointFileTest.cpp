// The checkpoint file under hostile conditions: links, modes, two searches
// at once, a save that fails, stops by every signal, output nobody reads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include "ChildProcess.h"
#include "engine/Checkpoint.h"

namespace {

using std::chrono::milliseconds;

// Far more than any test waits for: the search is stopped long before.
const std::vector<std::string> ENDLESS{"records", "1", "1e15", "--quiet", "--format", "csv"};

std::optional<SCheckpoint> ReadCheckpoint(const std::string& szPath)
{
    std::string szError;
    return CheckpointFromText(ReadWholeFile(szPath), szError);
}

void WaitForFile(const std::string& szPath)
{
    for (int i = 0; i < 3000 && !std::filesystem::exists(szPath); ++i)
        std::this_thread::sleep_for(milliseconds(10));
}

TEST(CheckpointFileTest, ALinkedReadOnlyCheckpointIsSavedThroughTheLinkAndKeepsItsMode)
{
    CTempFolder folder;
    const std::string szFile = folder.Path("real.checkpoint");
    const std::string szLink = folder.Path("link.checkpoint");
    const SChildResult started = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--checkpoint", szFile});
    ASSERT_EQ(started.m_nExitStatus, 0) << started.m_szErr;
    std::filesystem::create_symlink("real.checkpoint", szLink);
    ::chmod(szFile.c_str(), 0444);
    const SChildResult resumed = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--resume", szLink});
    ASSERT_EQ(resumed.m_nExitStatus, 0) << resumed.m_szErr;
    EXPECT_TRUE(std::filesystem::is_symlink(szLink));
    struct stat status {};
    ASSERT_EQ(::stat(szFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    EXPECT_TRUE(ReadCheckpoint(szFile));
    EXPECT_EQ(FolderEntries(folder.Path("")), (std::vector<std::string>{"link.checkpoint", "real.checkpoint"}));
}

// A save makes a new file, which would part a file's names: refused, unchanged.
TEST(CheckpointFileTest, ACheckpointWithTwoNamesIsRefused)
{
    CTempFolder folder;
    const std::string szFile = folder.Path("one.checkpoint");
    ASSERT_EQ(RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--checkpoint", szFile}).m_nExitStatus, 0);
    std::filesystem::create_hard_link(szFile, folder.Path("two.checkpoint"));
    const std::string szBefore = ReadWholeFile(szFile);
    const SChildResult result = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--resume", szFile});
    EXPECT_EQ(result.m_nExitStatus, 2);
    EXPECT_NE(result.m_szErr.find("hard links"), std::string::npos) << result.m_szErr;
    EXPECT_EQ(ReadWholeFile(szFile), szBefore);
    EXPECT_EQ(std::filesystem::hard_link_count(szFile), 2u);
}

// Two searches started together on one new checkpoint: one takes it, the
// other is refused, every time.
TEST(CheckpointFileTest, TwoSearchesNeverShareANewCheckpoint)
{
    CTempFolder folder;
    for (int nTry = 0; nTry < 10; ++nTry) {
        SCOPED_TRACE("try " + std::to_string(nTry));
        const std::string szPath = folder.Path("shared" + std::to_string(nTry));
        const std::vector<std::string> arguments{"records", "1", "20000", "--quiet", "--checkpoint", szPath};
        CChildProcess first(TESSALINE_CLI, arguments);
        CChildProcess second(TESSALINE_CLI, arguments);
        const int nFirst = first.Wait().m_nExitStatus;
        const int nSecond = second.Wait().m_nExitStatus;
        EXPECT_EQ(std::min(nFirst, nSecond), 0);
        EXPECT_EQ(std::max(nFirst, nSecond), 2);
    }
}

// A killed save leaves its temporary file; the next save removes it.
TEST(CheckpointFileTest, AStaleTemporaryFileIsRemovedByTheNextSave)
{
    CTempFolder folder;
    const std::string szPath = folder.Path("search.checkpoint");
    ASSERT_EQ(RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--checkpoint", szPath}).m_nExitStatus, 0);
    WriteWholeFile(folder.Path(".search.checkpoint.saving"), "{\"half\": ");
    ASSERT_EQ(RunChild(TESSALINE_CLI, {"records", "1", "1000", "--quiet", "--resume", szPath}).m_nExitStatus, 0);
    EXPECT_EQ(FolderEntries(folder.Path("")), std::vector<std::string>{"search.checkpoint"});
}

// The last save fails (its temporary name is taken by a folder, which root
// cannot write over either): the status and the message say so, and where
// the checkpoint on the disk stands.
TEST(CheckpointFileTest, AStopWhoseSaveFailedSaysSo)
{
    CTempFolder folder;
    const std::string szPath = folder.Path("search.checkpoint");
    CChildProcess child(TESSALINE_CLI, With(ENDLESS, {"--checkpoint", szPath}));
    WaitForFile(szPath);
    std::filesystem::create_directory(folder.Path(".search.checkpoint.saving"));
    std::this_thread::sleep_for(milliseconds(300));
    child.Signal(SIGTERM);
    const SChildResult result = child.Wait();
    EXPECT_EQ(result.m_nExitStatus, 1);
    EXPECT_NE(result.m_szErr.find("the checkpoint is not saved"), std::string::npos) << result.m_szErr;
    EXPECT_NE(result.m_szErr.find(szPath + " holds the state at 1"), std::string::npos) << result.m_szErr;
    ASSERT_TRUE(ReadCheckpoint(szPath));
    EXPECT_EQ(ReadCheckpoint(szPath)->m_nNext, 1);
}

struct SSignalCase {
    int m_nSignal;
    int m_nExitStatus;
};

class CStopSignalTest : public ::testing::TestWithParam<SSignalCase> {};

TEST_P(CStopSignalTest, SavesAndEndsWithTheSignalsStatus)
{
    CTempFolder folder;
    const std::string szPath = folder.Path("search.checkpoint");
    CChildProcess child(TESSALINE_CLI, With(ENDLESS, {"--checkpoint", szPath}));
    WaitForFile(szPath);
    std::this_thread::sleep_for(milliseconds(300));
    child.Signal(GetParam().m_nSignal);
    const SChildResult result = child.Wait();
    EXPECT_EQ(result.m_nExitStatus, GetParam().m_nExitStatus) << result.m_szErr;
    EXPECT_NE(result.m_szErr.find("go on with: --resume"), std::string::npos) << result.m_szErr;
    ASSERT_TRUE(ReadCheckpoint(szPath));
    EXPECT_GT(ReadCheckpoint(szPath)->m_nNext, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, CStopSignalTest,
                         ::testing::Values(SSignalCase{SIGINT, 130}, SSignalCase{SIGTERM, 143},
                                           SSignalCase{SIGHUP, 129}));

struct SLostOutputCase {
    const char* m_pszName;
    const char* m_pszShell;  // runs the search, "$0" the program, "$1" the checkpoint
};

void PrintTo(const SLostOutputCase& c, std::ostream* pOut)
{
    *pOut << c.m_pszName;
}

class CLostOutputTest : public ::testing::TestWithParam<SLostOutputCase> {};

// Output nobody can take stops the search at the first write that fails,
// with a save and a message, instead of running the whole range (a full
// disk) or ending unsaved (a reader that went away).
TEST_P(CLostOutputTest, StopsTheSearchWithASave)
{
    CTempFolder folder;
    const std::string szPath = folder.Path("search.checkpoint");
    const std::string szSearch = "\"$0\" records 1 1e15 --quiet --checkpoint \"$1\"";
    const SChildResult result = RunChild("/bin/bash", {"-c", szSearch + GetParam().m_pszShell, TESSALINE_CLI, szPath});
    EXPECT_EQ(result.m_nExitStatus, 1) << result.m_szErr;
    EXPECT_NE(result.m_szErr.find("cannot write the results to standard output"), std::string::npos) << result.m_szErr;
    EXPECT_NE(result.m_szErr.find("go on with: --resume"), std::string::npos) << result.m_szErr;
    EXPECT_TRUE(ReadCheckpoint(szPath));
}

INSTANTIATE_TEST_SUITE_P(Output, CLostOutputTest,
                         ::testing::Values(SLostOutputCase{"FullDisk", " > /dev/full"},
                                           SLostOutputCase{"ReaderGone",
                                                           " | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}"}));

// 0 threads is every core, as in the window.
TEST(CheckpointFileTest, ZeroThreadsIsEveryCore)
{
    const SChildResult every = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--threads", "0"});
    EXPECT_EQ(every.m_nExitStatus, 0) << every.m_szErr;
    const SChildResult one = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--threads", "1"});
    EXPECT_EQ(std::count(every.m_szOut.begin(), every.m_szOut.end(), '\n'),
              std::count(one.m_szOut.begin(), one.m_szOut.end(), '\n'));
}

}  // namespace
