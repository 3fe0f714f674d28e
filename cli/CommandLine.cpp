#include "cli/CommandLine.h"

#include <cstdio>

#include "cli/StartNumber.h"

namespace {

constexpr int EXIT_BAD_INPUT = 2;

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
    pCommand->add_option("--threads", arguments.m_nThreads, "threads to search with (default: every core)")
        ->check(CLI::Range(1, 4096).description(""))
        ->option_text("N (1 to 4096)");
    pCommand->add_flag("--quiet", arguments.m_bQuiet, "no progress on standard error");
    pCommand
        ->add_option("--checkpoint", arguments.m_szCheckpoint,
                     "save the search state in FILE at least once a minute and when stopped (a new file)")
        ->option_text("FILE");
    pCommand
        ->add_option("--resume", arguments.m_szResume,
                     "go on from the state in FILE and print the whole result; saves to FILE from then on "
                     "unless --checkpoint names another")
        ->option_text("FILE");
    pCommand
        ->add_option("--checkpoint-every", arguments.m_nCheckpointSeconds,
                     "seconds between two saves of the state (default 60)")
        ->check(CLI::Range(1, 60).description(""))
        ->option_text("SECONDS (1 to 60)");
    AddOutputOptions(*pCommand, arguments.m_Output);
    return pCommand;
}

std::string CheckRange(int64_t nFirst, int64_t nLast)
{
    if (nFirst <= nLast)
        return {};
    return "LAST (" + std::to_string(nLast) + ") must not be below FIRST (" + std::to_string(nFirst) + ")";
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error);
        // CLI11 only says that a command is missing; name the word it did not know.
        if (app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-')
            return ReportBadInput(app, "unknown command \"" + std::string(argv[1]) + "\"");
        return ReportBadInput(app, error.what());
    }
    return std::nullopt;
}

int ReportBadInput(const CLI::App& app, const std::string& szMessage)
{
    const CLI::App* pRoot = &app;
    while (pRoot->get_parent() != nullptr)
        pRoot = pRoot->get_parent();
    const char* pszProgram = pRoot->get_name().c_str();
    std::fprintf(stderr, "%s: %s\nRun '%s --help' for more information.\n", pszProgram, szMessage.c_str(), pszProgram);
    return EXIT_BAD_INPUT;
}
