/*
 * Builds the options of the subcommands on CLI11 and decides how a parse ends. Number and choice
 * options are read by callbacks that throw CLI::ValidationError. app.parse turns that into a
 * CLI::ParseError, which ParseCommandLine catches and passes to ReportBadInput for exit status 2.
 * --help and --version arrive as a ParseError with the success code and end through EndAfterText.
 * Options must be added before ParseCommandLine runs, and the variables they fill must outlive it.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/StartNumber.h"

namespace {

// ParseCommandLine and ReportBadInput return 2 for bad input; 1 is used only when --help or
// --version cannot be written.
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_FAILURE_STATUS = 1;
constexpr int MAX_THREADS = 4096;
constexpr int MAX_CHECKPOINT_SECONDS = 60;

// A count as people type it in decimal digits; CLI11 alone would also take
// "0x2" or "1e1", which no other number of these programs does.
CLI::Option* AddCount(CLI::App& command, const std::string& szName, int& nValue, int nMin, int nMax,
                      const std::string& szHelp)
{
    const auto fnRead = [szName, nMin, nMax, &nValue](const std::string& szText) {
        int nRead = 0;
        const auto result = std::from_chars(szText.data(), szText.data() + szText.size(), nRead);
        // The digit test comes first: "-1" is refused even where nMin is 0, and "007" reads as 7.
        // Because only digits remain, from_chars consumes all of the text.
        const bool bDigits = !szText.empty() && szText.find_first_not_of("0123456789") == std::string::npos;
        // A value too large for int, such as "99999999999", fails through result.ec; "5000" for
        // --threads fails against nMax.
        if (!bDigits || result.ec != std::errc() || nRead < nMin || nRead > nMax)
            throw CLI::ValidationError(szName, "must be a whole number from " + std::to_string(nMin) + " to "
                                                   + std::to_string(nMax) + ", not \"" + ArgumentInMessage(szText)
                                                   + "\"");
        nValue = nRead;
    };
    return command.add_option_function<std::string>(szName, fnRead, szHelp)
        ->option_text("N (" + std::to_string(nMin) + " to " + std::to_string(nMax) + ")");
}

// A file name option: an empty name would quietly mean no file at all.
CLI::Option* AddFileName(CLI::App& command, const std::string& szName, std::string& szValue, const std::string& szHelp)
{
    return command.add_option(szName, szValue, szHelp)
        ->check(CLI::Validator(
            [](std::string& szText) {
                // An empty returned text lets the value pass, and any other text is the error
                // message; "--checkpoint=" gives the empty name that is refused here.
                return szText.empty() ? std::string("must name a file, not \"\"") : std::string();
            },
            "", "non-empty"))
        ->option_text("FILE");
}

// A message with every overlong word cut, whichever part of the parser wrote it.
std::string WithShortWords(const std::string& szMessage)
{
    std::istringstream words(szMessage);
    std::string szShort;
    // Words are split at single spaces and joined again with one space, so the message keeps its
    // shape while each word passes through ArgumentInMessage.
    for (std::string szWord; std::getline(words, szWord, ' ');)
        szShort += (szShort.empty() ? "" : " ") + ArgumentInMessage(szWord);
    return szShort;
}

// --help and --version are the output of their command: failing to write
// them is a failure, not a success.
int EndAfterText(const CLI::App& app, const CLI::ParseError& error)
{
    // app.exit prints the help or version text and returns the exit code the error carries.
    const int nExit = app.exit(error);
    std::cout.flush();
    // Both the C stdio stream and std::cout are flushed and checked, since either of them may hold
    // text that failed to be written.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::cout.good())
        return nExit;
    std::fprintf(stderr, "%s: cannot write to standard output\n", app.get_name().c_str());
    return EXIT_FAILURE_STATUS;
}

}  // namespace

void AddOutputOptions(CLI::App& command, SOutputOptions& options)
{
    AddChoice<EOutputFormat>(
        command, "--format", options.m_eFormat,
        {{"text", EOutputFormat::Text}, {"csv", EOutputFormat::Csv}, {"json", EOutputFormat::Json}},
        "text (default), csv with a header row, or json (one object a line)");
    command.add_flag("--plain", options.m_bPlain, "text format: numbers without the \".\" every six digits");
}

CLI::Option* AddStartNumber(CLI::App& command, const std::string& szName, int64_t& nValue, const std::string& szHelp)
{
    // ParseStartNumber reports a refused text in m_szError; throwing that message lets CLI11 fail
    // the parse naming szName.
    const auto fnRead = [szName, &nValue](const std::string& szText) {
        const SStartNumber number = ParseStartNumber(szText);
        if (!number.m_szError.empty())
            throw CLI::ValidationError(szName, number.m_szError);
        nValue = number.m_nValue;
    };
    return command.add_option_function<std::string>(szName, fnRead, szHelp)->required()->option_text("NUMBER");
}

CLI::App* AddRecordsCommand(CLI::App& app, SRecordsArguments& arguments)
{
    CLI::App* pCommand = app.add_subcommand(
        "records", "The maximum and length records of FIRST..LAST (both tested), in the order they are found");
    AddStartNumber(*pCommand, "FIRST", arguments.m_nFirst, "the first start number, 1 or more (1e9 works)");
    AddStartNumber(*pCommand, "LAST", arguments.m_nLast, "the last start number, at most 9223372036854775806");
    // A value of 0 is allowed here and stands for every core; 4096 is the upper end.
    AddCount(*pCommand, "--threads", arguments.m_nThreads, 0, MAX_THREADS,
             "threads to search with (default, and 0: every core)");
    pCommand->add_flag("--quiet", arguments.m_bQuiet, "no progress on standard error");
    AddFileName(*pCommand, "--checkpoint", arguments.m_szCheckpoint,
                "save the search state in FILE at least once a minute and when stopped (a new file)");
    AddFileName(*pCommand, "--resume", arguments.m_szResume,
                "go on from the state in FILE and print the whole result; saves to FILE from then on "
                "unless --checkpoint names another");
    AddCount(*pCommand, "--checkpoint-every", arguments.m_nCheckpointSeconds, 1, MAX_CHECKPOINT_SECONDS,
             "seconds between two saves of the state (default 60)")
        ->option_text("SECONDS (1 to 60)");
    AddOutputOptions(*pCommand, arguments.m_Output);
    return pCommand;
}

std::string CheckRange(int64_t nFirst, int64_t nLast)
{
    // FIRST equal to LAST is valid and tests a single start number.
    if (nFirst <= nLast)
        return {};
    return "LAST (" + std::to_string(nLast) + ") must not be below FIRST (" + std::to_string(nFirst) + ")";
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Only --help and --version end with a success code; they are not bad input.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return EndAfterText(app, error);
        // CLI11 only says that a command is missing; name the word it did not know.
        if (app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-')
            return ReportBadInput(app, "unknown command \"" + ArgumentInMessage(argv[1]) + "\"");
        // Any other parse error is reported as it came from CLI11, shortened by WithShortWords.
        return ReportBadInput(app, error.what());
    }
    return std::nullopt;
}

int ReportBadInput(const CLI::App& app, const std::string& szMessage)
{
    const CLI::App* pRoot = &app;
    // The root app carries the program name, whichever subcommand reported the message.
    while (pRoot->get_parent() != nullptr)
        pRoot = pRoot->get_parent();
    // pszProgram points into the root's name, which stays valid while the app lives.
    const char* pszProgram = pRoot->get_name().c_str();
    std::fprintf(stderr, "%s: %s\nRun '%s --help' for more information.\n", pszProgram,
                 WithShortWords(szMessage).c_str(), pszProgram);
    return EXIT_BAD_INPUT;
}
