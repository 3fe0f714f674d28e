#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/StartNumber.h"
#include "cli/TableWriter.h"

// How results are written: every subcommand takes --format and --plain.
struct SOutputOptions {
    EOutputFormat m_eFormat = EOutputFormat::Text;
    bool m_bPlain = false;
};

// A record search over FIRST..LAST, both tested: what tessaline-cli records
// and tessaline-mpi records take.
struct SRecordsArguments {
    int64_t m_nFirst = 1;
    int64_t m_nLast = 1;
    int m_nThreads = 0;  // 0: every core
    SOutputOptions m_Output;
    bool m_bQuiet = false;
    std::string m_szCheckpoint;  // where the state goes; empty: nowhere
    std::string m_szResume;      // the state to go on from; empty: a new search
    int m_nCheckpointSeconds = 60;
};

// An option that takes one of a few words, each standing for a value; any
// other word fails the parse with a message that lists the words.
template <typename TValue>
CLI::Option* AddChoice(CLI::App& command, const std::string& szName, TValue& value,
                       std::vector<std::pair<std::string, TValue>> choices, const std::string& szHelp)
{
    std::string szWords;
    for (const auto& choice : choices)
        szWords += (szWords.empty() ? "" : "|") + choice.first;
    const auto fnRead = [szName, szWords, choices, &value](const std::string& szText) {
        for (const auto& choice : choices) {
            if (choice.first == szText) {
                value = choice.second;
                return;
            }
        }
        throw CLI::ValidationError(szName, "must be one of " + szWords + ", not \"" + ArgumentInMessage(szText) + "\"");
    };
    return command.add_option_function<std::string>(szName, fnRead, szHelp)->option_text(szWords);
}

// --format text|csv|json and --plain.
void AddOutputOptions(CLI::App& command, SOutputOptions& options);

// A positional start number (FIRST, LAST, N) read with ParseStartNumber; a
// refused text fails the parse with a message naming the argument.
CLI::Option* AddStartNumber(CLI::App& command, const std::string& szName, int64_t& nValue, const std::string& szHelp);

// The "records" subcommand with every option of a record search.
CLI::App* AddRecordsCommand(CLI::App& app, SRecordsArguments& arguments);

// Checks what the parser alone cannot (FIRST <= LAST); an empty text when
// the arguments hold.
std::string CheckRange(int64_t nFirst, int64_t nLast);

// Parses the command line. Returns the exit status when the program is to
// end now: 0 after --help or --version (written to standard output), 2
// after a message about bad input on standard error; nothing when the
// command is to run.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

// The message and exit status 2 of bad input found after parsing.
int ReportBadInput(const CLI::App& app, const std::string& szMessage);
