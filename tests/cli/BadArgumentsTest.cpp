// Bad input: a message naming the argument on standard error, exit status
// 2, nothing on standard output.
#include <gtest/gtest.h>

#include <sstream>

#include "ChildProcess.h"

namespace {

// One refused command line and a piece of text that standard error must contain.
struct SBadCase {
    std::vector<std::string> m_Arguments;
    std::string m_szMessage;
};

// Prints the arguments separated by spaces, so a failing row shows its command line.
void PrintTo(const SBadCase& c, std::ostream* pOut)
{
    for (const std::string& szArgument : c.m_Arguments)
        *pOut << szArgument << ' ';
}

class CBadArgumentsTest : public ::testing::TestWithParam<SBadCase> {};

TEST_P(CBadArgumentsTest, NamesTheArgumentAndExitsWith2)
{
    const SChildResult result = RunChild(TESSALINE_CLI, GetParam().m_Arguments);
    EXPECT_EQ(result.m_nExitStatus, 2);
    // Looked up as a substring, so a message may carry a prefix such as "tessaline-cli: " or
    // follow-on text.
    EXPECT_NE(result.m_szErr.find(GetParam().m_szMessage), std::string::npos) << result.m_szErr;
    // A refused command must write nothing to standard output, not even partial output.
    EXPECT_EQ(result.m_szOut, "");
}

// 9223372036854775807 is the largest int64, and LAST is allowed one less. Exponent forms are read
// when they give a whole number: "2e0000003" passes as LAST, so the error here comes from
// --threads. "5e-0000001" is refused as not whole. Hex such as "0x2", values past 4096 for
// --threads and 61 for --checkpoint-every are all refused. The row with "--quiet" shows that an
// empty LAST is reported before later options are looked at.
INSTANTIATE_TEST_SUITE_P(
    Cli, CBadArgumentsTest,
    ::testing::Values(SBadCase{{}, "A subcommand is required"},
                      SBadCase{{"search", "1", "2"}, "unknown command \"search\""},
                      SBadCase{{"records", "1"}, "LAST is required"},
                      SBadCase{{"records", "one", "10"}, "FIRST: \"one\" is not a number"},
                      SBadCase{{"records", "1", "", "--quiet"}, "LAST: \"\" is not a number"},
                      SBadCase{{"records", "-5", "10"}, "FIRST: must be 1 or more, not -5"},
                      SBadCase{{"range", "0", "10"}, "FIRST: must be 1 or more, not 0"},
                      SBadCase{{"sequence", "0"}, "N: must be 1 or more, not 0"},
                      SBadCase{{"sequence", "1.5"}, "N: must be a whole number, not 1.5"},
                      SBadCase{{"records", "1", "9223372036854775807"},
                               "LAST: must be at most 9223372036854775806, not 9223372036854775807"},
                      SBadCase{{"range", "1", "1e19"}, "LAST: must be at most 9223372036854775806, not 1e19"},
                      SBadCase{{"records", "10", "5"}, "tessaline-cli: LAST (5) must not be below FIRST (10)"},
                      SBadCase{{"range", "10", "5"}, "LAST (5) must not be below FIRST (10)"},
                      SBadCase{{"records", "1", "10", "--fast"}, "--fast"},
                      SBadCase{{"records", "1", "2e0000003", "--threads", "0x2"},
                               "--threads: must be a whole number from 0 to 4096, not \"0x2\""},
                      SBadCase{{"records", "1", "10", "--threads", "4097"}, "--threads"},
                      SBadCase{{"records", "1", "10", "--checkpoint-every", "0x10"}, "--checkpoint-every"},
                      SBadCase{{"records", "1", "5e-0000001"}, "LAST: must be a whole number, not 5e-0000001"},
                      SBadCase{{"records", "1", "10", "--checkpoint", ""}, "--checkpoint: must name a file"},
                      SBadCase{{"records", "1", "10", "--resume", ""}, "--resume: must name a file"},
                      SBadCase{{"records", "1", "10", "--threads", "many"}, "--threads"},
                      SBadCase{{"records", "1", "10", "--format", "xml"}, "--format: must be one of text|csv|json"},
                      SBadCase{{"records", "1", "10", "--checkpoint-every", "61"}, "--checkpoint-every"},
                      SBadCase{{"range", "1", "10", "--frequencies", "steps"},
                               "--frequencies: must be one of length|maximum"},
                      SBadCase{{"range", "1", "3e9", "--frequencies", "length"}, "--frequencies counts at most"},
                      SBadCase{{"sequence", "7", "--threads", "2"}, "--threads"},
                      SBadCase{{"records", "1", "10", "--resume", "/nonexistent/checkpoint"},
                               "--resume: cannot read /nonexistent/checkpoint"}));

// A stray file's contents given as an argument: refused with its start
// and its length, not echoed whole, wherever in the command line it stands.
TEST(CliBadArgumentTest, AHugeArgumentIsNotEchoedWhole)
{
    // A hundred thousand digits, so the argument looks like a number and must be cut short before
    // being echoed.
    const std::string szHuge(100000, '7');
    // The same text stands as LAST, as a stray extra argument, as the subcommand and as the value
    // of two options, so every path that reports an argument is tried.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"records", "1", szHuge},
                                                      {"records", "1", "10", szHuge},
                                                      {szHuge},
                                                      {"records", "1", "10", "--format", szHuge},
                                                      {"records", "1", "10", "--threads", szHuge}}) {
        const SChildResult result = RunChild(TESSALINE_CLI, arguments);
        EXPECT_EQ(result.m_nExitStatus, 2);
        // Under 400 bytes proves the argument was not repeated in full; the message gives its
        // length instead.
        EXPECT_LT(result.m_szErr.size(), 400u) << result.m_szErr.substr(0, 400);
        EXPECT_NE(result.m_szErr.find("(100000 characters)"), std::string::npos) << result.m_szErr.substr(0, 400);
    }
}

// Writing the help into a full disk is a failure, not a success.
TEST(CliHelpTest, HelpThatCannotBeWrittenFails)
{
    // The shell sends standard output to /dev/full, where every write fails for lack of space.
    // exec keeps the exit status the program's own, and "$0" is the program path passed after the
    // script.
    const SChildResult result = RunChild("/bin/sh", {"-c", "exec \"$0\" --help > /dev/full", TESSALINE_CLI});
    // A write failure gives status 1, apart from the 2 of bad arguments.
    EXPECT_EQ(result.m_nExitStatus, 1);
    EXPECT_NE(result.m_szErr.find("cannot write to standard output"), std::string::npos) << result.m_szErr;
}

TEST(CliHelpTest, HelpAndVersionGoToStandardOutput)
{
    const SChildResult help = RunChild(TESSALINE_CLI, {"--help"});
    EXPECT_EQ(help.m_nExitStatus, 0);
    for (const char* pszCommand : {"sequence", "range", "records"})
        EXPECT_NE(help.m_szOut.find(pszCommand), std::string::npos);
    const SChildResult recordsHelp = RunChild(TESSALINE_CLI, {"records", "--help"});
    EXPECT_EQ(recordsHelp.m_nExitStatus, 0);
    EXPECT_NE(recordsHelp.m_szOut.find("--checkpoint"), std::string::npos);
    const SChildResult version = RunChild(TESSALINE_CLI, {"--version"});
    EXPECT_EQ(version.m_nExitStatus, 0);
    // rfind with position 0 can only match at the start, so this checks that the output begins
    // with the program's name.
    EXPECT_EQ(version.m_szOut.rfind("tessaline-cli ", 0), 0u);
}

// Every help text fits an 80-column terminal, broken between words.
TEST(CliHelpTest, HelpFitsEightyColumns)
{
    const std::vector<std::vector<std::string>> COMMANDS{
        {"--help"}, {"sequence", "--help"}, {"range", "--help"}, {"records", "--help"}};
    for (const std::vector<std::string>& arguments : COMMANDS) {
        const SChildResult help = RunChild(TESSALINE_CLI, arguments);
        ASSERT_EQ(help.m_nExitStatus, 0) << arguments[0];
        std::istringstream lines(help.m_szOut);
        // Splits on newlines and counts bytes, which equal columns for plain ASCII text.
        for (std::string szLine; std::getline(lines, szLine);)
            EXPECT_LE(szLine.size(), 80u) << arguments[0] << ": " << szLine;
    }
}

}  // namespace
