// Long searches survive: stopped by a signal at a random moment and resumed,
// a search writes what an uninterrupted one writes; a damaged or foreign
// checkpoint is refused and left as it is.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "engine/Checkpoint.h"
#include "TextLines.h"

namespace {

using CClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// CSV records without the elapsed column, which no two runs share.
std::string WithoutElapsed(const std::string& szCsv)
{
    // Each line is cut at its last comma, so the header loses "elapsed_ms" as well as the rows
    // losing their times, and both sides of a comparison are cut the same way. A line with no
    // comma gives npos from rfind, and substr(0, npos) keeps that line whole.
    std::string szResult;
    for (const std::string& szLine : Lines(szCsv))
        szResult += szLine.substr(0, szLine.rfind(',')) + "\n";
    return szResult;
}

// Always the range 1..nLast, quiet, in CSV, so runs over the same nLast are comparable. The extra
// arguments go last, for example {"--checkpoint", path}.
std::vector<std::string> RecordsArguments(int64_t nLast, std::vector<std::string> extra)
{
    std::vector<std::string> arguments{"records", "1", std::to_string(nLast), "--quiet", "--format", "csv"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// A text that does not parse fails the current test through EXPECT_TRUE, but a default SCheckpoint
// is still returned, so the caller's own checks on its fields go on and report too.
SCheckpoint ReadCheckpoint(const std::string& szPath)
{
    std::string szError;
    const std::optional<SCheckpoint> checkpoint = CheckpointFromText(ReadWholeFile(szPath), szError);
    EXPECT_TRUE(checkpoint) << szError;
    return checkpoint.value_or(SCheckpoint{});
}

// An uninterrupted search long enough for a signal to land inside it,
// whatever the speed of the machine and of the build.
struct SReferenceRun {
    // The range starts at 1 << 20 = 1048576 numbers, and ReferenceRun multiplies it until one run
    // is slow enough.
    int64_t m_nLast = 1 << 20;
    milliseconds m_Duration{0};
    std::string m_szOut;
};

const SReferenceRun& ReferenceRun()
{
    // The function-local static is computed once per test process, so every test shares this one
    // timing and its output.
    static const SReferenceRun reference = [] {
        SReferenceRun run;
        for (;;) {
            const CClock::time_point start = CClock::now();
            run.m_szOut = RunChild(TESSALINE_CLI, RecordsArguments(run.m_nLast, {})).m_szOut;
            run.m_Duration = std::chrono::duration_cast<milliseconds>(CClock::now() - start);
            // It stops once a run took at least 800 ms, or once the range passed 2^40, so a very
            // fast machine cannot loop forever.
            if (run.m_Duration >= milliseconds(800) || run.m_nLast > (int64_t{1} << 40))
                return run;
            // Grows by 1000 / duration, but at least twice. For example, 1048576 numbers in 50 ms
            // gives a factor of 20 and 20971520 numbers. A 0 ms run divides by 1 and gives a
            // factor of 1000.
            run.m_nLast *= std::max<int64_t>(2, 1000 / std::max<int64_t>(run.m_Duration.count(), 1));
        }
    }();
    return reference;
}

// Starts a search, signals it after a random part of the reference time,
// and returns how it ended.
SChildResult InterruptedRun(const std::vector<std::string>& arguments, int nSignal, std::mt19937& random)
{
    const int64_t nReference = ReferenceRun().m_Duration.count();
    // The delay is uniform between a tenth and a third of the reference time; 900 ms gives 90 to
    // 300 ms. A search over the same range is then most likely still running when the signal
    // comes.
    const milliseconds delay(std::uniform_int_distribution<int64_t>(nReference / 10, nReference / 3)(random));
    SCOPED_TRACE("signal after " + std::to_string(delay.count()) + " ms");
    CChildProcess child(TESSALINE_CLI, arguments);
    std::this_thread::sleep_for(delay);
    child.Signal(nSignal);
    return child.Wait();
}

bool ElapsedNeverDecreases(const std::string& szCsv)
{
    int64_t nPrevious = 0;
    const std::vector<std::string> lines = Lines(szCsv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int64_t nElapsed = std::stoll(lines[i].substr(lines[i].rfind(',') + 1));
        if (nElapsed < nPrevious)
            return false;
        nPrevious = nElapsed;
    }
    return true;
}

TEST(CheckpointResumeTest, InterruptedTwiceAndResumedGivesTheUninterruptedOutput)
{
    const SReferenceRun& reference = ReferenceRun();
    std::random_device seed;
    // The seed is traced so that a failing order of delays can be told apart from a passing one.
    const unsigned nSeed = seed();
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937 random(nSeed);
    CTempFolder folder;
    const std::string szCheckpoint = folder.Path("search.checkpoint");

    const SChildResult first
        = InterruptedRun(RecordsArguments(reference.m_nLast, {"--checkpoint", szCheckpoint}), SIGINT, random);
    // The program is expected to end a SIGINT stop with status 130 and to name the resume command
    // on standard error.
    ASSERT_EQ(first.m_nExitStatus, 130) << first.m_szErr;
    EXPECT_NE(first.m_szErr.find("--resume " + szCheckpoint), std::string::npos) << first.m_szErr;
    const SCheckpoint stopped = ReadCheckpoint(szCheckpoint);
    // A finished search of 1..last stands at last + 1, so this shows the stop came before the end.
    EXPECT_LT(stopped.m_nNext, reference.m_nLast + 1);

    const SChildResult second
        = InterruptedRun(RecordsArguments(reference.m_nLast, {"--resume", szCheckpoint}), SIGTERM, random);
    // The resumed run starts where the first one stopped and may finish before its own signal
    // arrives, so exit status 0 is accepted along with 143.
    ASSERT_TRUE(second.m_nExitStatus == 143 || second.m_nExitStatus == 0) << second.m_szErr;
    // Whether it was stopped or finished, a later checkpoint never stands before an earlier one.
    EXPECT_GE(ReadCheckpoint(szCheckpoint).m_nNext, stopped.m_nNext);

    const SChildResult last = RunChild(TESSALINE_CLI, RecordsArguments(reference.m_nLast, {"--resume", szCheckpoint}));
    ASSERT_EQ(last.m_nExitStatus, 0) << last.m_szErr;
    // What a session wrote stays, byte for byte, at the head of the next
    // one's output; the whole is the uninterrupted output.
    EXPECT_EQ(second.m_szOut.substr(0, first.m_szOut.size()), first.m_szOut);
    EXPECT_EQ(last.m_szOut.substr(0, second.m_szOut.size()), second.m_szOut);
    // Apart from the elapsed column, three sessions together write exactly what one uninterrupted
    // run wrote.
    EXPECT_EQ(WithoutElapsed(last.m_szOut), WithoutElapsed(reference.m_szOut));
    // Elapsed times continue across sessions rather than starting again at each resume.
    EXPECT_TRUE(ElapsedNeverDecreases(last.m_szOut)) << last.m_szOut;
    EXPECT_TRUE(ReadCheckpoint(szCheckpoint).IsFinished());
}

TEST(CheckpointResumeTest, AKilledSearchResumesFromItsLastPeriodicCheckpoint)
{
    // Four times the reference range: still running when it is killed.
    const int64_t nLast = 4 * ReferenceRun().m_nLast;
    CTempFolder folder;
    const std::string szCheckpoint = folder.Path("search.checkpoint");
    {
        CChildProcess child(TESSALINE_CLI,
                            RecordsArguments(nLast, {"--checkpoint", szCheckpoint, "--checkpoint-every", "1"}));
        // The first state is written as the search begins; a save a second
        // follows it.
        for (int i = 0; i < 3000 && !std::filesystem::exists(szCheckpoint); ++i)
            std::this_thread::sleep_for(milliseconds(10));
        // The wait is measured from when the file first appears, so at least one periodic save
        // should follow the first state.
        std::this_thread::sleep_for(milliseconds(1500));
        child.Signal(SIGKILL);
        // The status must show death by SIGKILL, which also shows the search had not ended on its
        // own before the kill.
        ASSERT_EQ(child.Wait().m_nSignal, SIGKILL);
    }
    // Saved once a second: the state is past the start, and it is whole.
    EXPECT_GT(ReadCheckpoint(szCheckpoint).m_nNext, 1);
    const SChildResult resumed = RunChild(TESSALINE_CLI, RecordsArguments(nLast, {"--resume", szCheckpoint}));
    ASSERT_EQ(resumed.m_nExitStatus, 0) << resumed.m_szErr;
    // The resumed output is compared with a fresh full run over the same larger range, not with
    // the reference.
    EXPECT_EQ(WithoutElapsed(resumed.m_szOut),
              WithoutElapsed(RunChild(TESSALINE_CLI, RecordsArguments(nLast, {})).m_szOut));
}

// A finished checkpoint, made once: the search of 1..100000.
struct SFinishedSearch {
    CTempFolder m_Folder;
    // m_Folder is declared before m_szPath, so it exists when this initializer calls Path.
    std::string m_szPath = m_Folder.Path("finished.checkpoint");
    std::string m_szOut;
};

const SFinishedSearch& FinishedSearch()
{
    // The object is made with new and never deleted. Its CTempFolder destructor therefore never
    // runs, and the file stays for every test in the process that calls FinishedSearch.
    static const SFinishedSearch* pSearch = [] {
        auto* pNew = new SFinishedSearch;
        pNew->m_szOut = RunChild(TESSALINE_CLI, RecordsArguments(100000, {"--checkpoint", pNew->m_szPath})).m_szOut;
        return pNew;
    }();
    return *pSearch;
}

TEST(CheckpointResumeTest, AFinishedCheckpointGivesTheSameBytesAgain)
{
    const SFinishedSearch& search = FinishedSearch();
    const SChildResult resumed = RunChild(TESSALINE_CLI, RecordsArguments(100000, {"--resume", search.m_szPath}));
    EXPECT_EQ(resumed.m_nExitStatus, 0) << resumed.m_szErr;
    // Resuming a finished checkpoint runs no search and must repeat the stored output byte for
    // byte, elapsed column included.
    EXPECT_EQ(resumed.m_szOut, search.m_szOut);
}

struct SRefusedCase {
    const char* m_pszName;
    // m_fnDamage turns the good checkpoint text into the text to write; m_Range holds the first
    // and last numbers given to the resumed command.
    std::function<std::string(const std::string&)> m_fnDamage;
    std::vector<std::string> m_Range;
    const char* m_pszMessage;
};

std::string ChangeFirst(std::string szText, const std::string& szFrom, const std::string& szTo)
{
    const std::size_t nAt = szText.find(szFrom);
    // Only the first match is changed. If the text is not found, the good text comes back
    // unchanged, and the case then expects a refusal of a file that is in fact valid.
    return nAt == std::string::npos ? szText : szText.replace(nAt, szFrom.size(), szTo);
}

TEST(CheckpointResumeTest, DamagedOrForeignCheckpointsAreRefusedAndLeftAsTheyAre)
{
    const auto same = [](const std::string& szText) { return szText; };
    const std::vector<SRefusedCase> cases{
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }, {"1", "100000"}, "damaged"},
        {"empty", [](const std::string&) { return std::string(); }, {"1", "100000"}, "damaged"},
        {"not a checkpoint",
         [](const std::string&) { return std::string("{\"a\": 1}"); },
         {"1", "100000"},
         "is not a record search checkpoint"},
        {"next changed",
         [](const std::string& s) { return ChangeFirst(s, "\"next\": \"100001\"", "\"next\": \"100000\""); },
         {"1", "100000"},
         "is damaged"},
        {"a record changed",
         [](const std::string& s) { return ChangeFirst(s, "\"value\": \"9232\"", "\"value\": \"9233\""); },
         {"1", "100000"},
         "is damaged"},
        {"another range", same, {"1", "200000"}, "is the checkpoint of records 1 100000, not of records 1 200000"},
        {"another first", same, {"2", "100000"}, "not of records 2 100000"},
    };
    const std::string szGood = ReadWholeFile(FinishedSearch().m_szPath);
    CTempFolder folder;
    for (const SRefusedCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        // Every case writes over the same path, so each one starts from its own text only.
        const std::string szPath = folder.Path("refused.checkpoint");
        const std::string szText = c.m_fnDamage(szGood);
        WriteWholeFile(szPath, szText);
        const SChildResult result
            = RunChild(TESSALINE_CLI, {"records", c.m_Range[0], c.m_Range[1], "--resume", szPath});
        // A refusal is status 2 with nothing on standard output, and the file is left byte for
        // byte as it was written.
        EXPECT_EQ(result.m_nExitStatus, 2);
        EXPECT_NE(result.m_szErr.find(c.m_pszMessage), std::string::npos) << result.m_szErr;
        EXPECT_EQ(result.m_szOut, "");
        EXPECT_EQ(ReadWholeFile(szPath), szText);
    }
}

TEST(CheckpointResumeTest, ANewSearchDoesNotOverwriteAnExistingFile)
{
    CTempFolder folder;
    const std::string szPath = folder.Path("precious");
    WriteWholeFile(szPath, "days of work");
    const SChildResult result = RunChild(TESSALINE_CLI, {"records", "1", "1000", "--checkpoint", szPath});
    EXPECT_EQ(result.m_nExitStatus, 2);
    // The message names the option and the path, and the existing content must still be there
    // after the refusal.
    EXPECT_NE(result.m_szErr.find("--checkpoint: " + szPath + " already exists"), std::string::npos) << result.m_szErr;
    EXPECT_EQ(ReadWholeFile(szPath), "days of work");
}

}  // namespace
