// The lines of a program's output, for the command-line tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// szText split at its line breaks; a last line without one counts too.
inline std::vector<std::string> Lines(const std::string& szText)
{
    std::vector<std::string> lines;
    std::istringstream stream(szText);
    for (std::string szLine; std::getline(stream, szLine);)
        lines.push_back(szLine);
    return lines;
}
