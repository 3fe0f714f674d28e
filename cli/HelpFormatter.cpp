/*
 * Fits CLI11's help text to SCREEN_WIDTH by overriding three formatter hooks. Each hook takes the
 * text that CLI11 or the command gives and breaks it again with WrapWords. The program description
 * gets the full 80 columns, while option and subcommand descriptions get only the room right of
 * the name column (DescriptionWidth).
 */
#include "cli/HelpFormatter.h"

#include <sstream>

namespace {

// One line of text broken at spaces.
std::string WrapLine(const std::string& szLine, std::size_t nWidth)
{
    std::istringstream words(szLine);
    std::string szWrapped;
    std::size_t nColumn = 0;
    for (std::string szWord; words >> szWord;) {
        // For example, "aa bb cc" at width 5 gives "aa bb" (2 + 1 + 2 = 5 still fits), then a new
        // line for "cc". Runs of spaces and leading indentation are not kept.
        if (nColumn > 0 && nColumn + 1 + szWord.size() > nWidth) {
            szWrapped += '\n';
            nColumn = 0;
        } else if (nColumn > 0) {
            szWrapped += ' ';
            ++nColumn;
        }
        szWrapped += szWord;
        nColumn += szWord.size();
    }
    return szWrapped;
}

}  // namespace

std::string WrapWords(const std::string& szText, std::size_t nWidth)
{
    std::istringstream lines(szText);
    std::string szWrapped;
    std::string szLine;
    bool bFirst = true;
    while (std::getline(lines, szLine)) {
        szWrapped += (bFirst ? "" : "\n") + WrapLine(szLine, nWidth);
        bFirst = false;
    }
    // getline drops the last newline, so it is added back here; blank lines inside the text remain
    // as empty lines.
    if (!szText.empty() && szText.back() == '\n')
        szWrapped += '\n';
    return szWrapped;
}

std::size_t CHelpFormatter::DescriptionWidth() const
{
    // With column_width_ 30 the description column gets 50 characters. When fewer than 20 would be
    // left, the width stays at 20, and the lines may then run past 80.
    return SCREEN_WIDTH > column_width_ + 20 ? SCREEN_WIDTH - column_width_ : 20;
}

std::string CHelpFormatter::make_description(const CLI::App* pApp) const
{
    return WrapWords(CLI::Formatter::make_description(pApp), SCREEN_WIDTH);
}

std::string CHelpFormatter::make_subcommand(const CLI::App* pCommand) const
{
    std::ostringstream out;
    CLI::detail::format_help(out, pCommand->get_display_name(),
                             WrapWords(pCommand->get_description(), DescriptionWidth()), column_width_);
    return out.str();
}

std::string CHelpFormatter::make_option_desc(const CLI::Option* pOption) const
{
    return WrapWords(CLI::Formatter::make_option_desc(pOption), DescriptionWidth());
}
