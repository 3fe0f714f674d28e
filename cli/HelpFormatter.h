// The --help text of both programs, fitted to an 80-column terminal: CLI11
// writes every description on one line, which the terminal then breaks in
// the middle of a word.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

// szText with each line broken at spaces into lines of at most nWidth
// characters; a word longer than that stands alone on its line.
std::string WrapWords(const std::string& szText, std::size_t nWidth);

class CHelpFormatter : public CLI::Formatter {
public:
    static constexpr std::size_t SCREEN_WIDTH = 80;

    std::string make_description(const CLI::App* pApp) const override;
    std::string make_subcommand(const CLI::App* pCommand) const override;
    std::string make_option_desc(const CLI::Option* pOption) const override;

private:
    // The room of the description column, right of the names.
    std::size_t DescriptionWidth() const;
};
