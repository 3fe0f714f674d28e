// tessaline-cli: the sequence engine on the command line, for searches that
// run for days on machines without a screen.
#include <CLI/CLI.hpp>

#include "cli/CommandLine.h"
#include "cli/HelpFormatter.h"
#include "cli/RangeCommand.h"
#include "cli/RecordsCommand.h"
#include "cli/SequenceCommand.h"

namespace {

// The options write into arguments by reference, so arguments must live until the command has run.
void AddSequenceCommand(CLI::App& app, SSequenceArguments& arguments)
{
    CLI::App* pCommand = app.add_subcommand(
        "sequence", "Every value of the sequence of N with its step, then its length, maximum and the step of it");
    AddStartNumber(*pCommand, "N", arguments.m_nStart, "the start number, 1 or more");
    AddOutputOptions(*pCommand, arguments.m_Output);
}

void AddRangeCommand(CLI::App& app, SRangeArguments& arguments)
{
    CLI::App* pCommand = app.add_subcommand(
        "range", "Length and maximum of every start number of FIRST..LAST, then the two records of the range");
    AddStartNumber(*pCommand, "FIRST", arguments.m_nFirst, "the first start number, 1 or more");
    AddStartNumber(*pCommand, "LAST", arguments.m_nLast, "the last start number, at most 9223372036854775806");
    // When --frequencies is not given, AddChoice leaves m_eFrequencies as it was.
    AddChoice<EFrequencyTable>(*pCommand, "--frequencies", arguments.m_eFrequencies,
                               {{"length", EFrequencyTable::Length}, {"maximum", EFrequencyTable::Maximum}},
                               "a frequency table of the lengths or the maxima instead, rows in order of first "
                               "occurrence; it is held in memory, about 51 bytes per distinct value (maxima: "
                               "tens of GB for billions of start numbers)");
    AddOutputOptions(*pCommand, arguments.m_Output);
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app("Collatz sequences: single sequences, ranges and record searches, with exact wide numbers.",
                 "tessaline-cli");
    app.formatter(std::make_shared<CHelpFormatter>());
    app.set_version_flag("--version", "tessaline-cli " TESSALINE_VERSION);
    // require_subcommand(1) asks for exactly one subcommand, which is why main can treat anything
    // other than sequence and range as records.
    app.require_subcommand(1);
    // These are declared before the parse because the option callbacks store into them.
    SSequenceArguments sequence;
    SRangeArguments range;
    SRecordsArguments records;
    AddSequenceCommand(app, sequence);
    AddRangeCommand(app, range);
    CLI::App* pRecords = AddRecordsCommand(app, records);
    if (const std::optional<int> nExit = ParseCommandLine(app, argc, argv))
        return *nExit;

    // sequence needs no check after parsing; range and records test FIRST <= LAST and more only
    // once both numbers are known.
    if (app.got_subcommand("sequence"))
        return RunSequenceCommand(sequence);
    if (app.got_subcommand("range")) {
        if (const std::string szError = CheckRangeArguments(range); !szError.empty())
            return ReportBadInput(app, szError);
        return RunRangeCommand(range);
    }
    // ReportBadInput climbs from pRecords to the root to find the program name, so the message
    // still begins with tessaline-cli.
    if (const std::string szError = CheckRange(records.m_nFirst, records.m_nLast); !szError.empty())
        return ReportBadInput(*pRecords, szError);
    return RunRecordsCommand(records);
}
