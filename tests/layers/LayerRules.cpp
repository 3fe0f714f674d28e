#include "LayerRules.h"

#include <sstream>
#include <stdexcept>

namespace {

std::string Trim(const std::string& str)
{
    const auto first = str.find_first_not_of(" \t`");
    if (first == std::string::npos)
        return {};
    const auto last = str.find_last_not_of(" \t`");
    return str.substr(first, last - first + 1);
}

// The cells of one table row "| a | b |"; empty for a line that is no row.
std::vector<std::string> SplitRow(const std::string& strLine)
{
    std::vector<std::string> cells;
    const std::string line = Trim(strLine);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|')
        return cells;
    std::stringstream stream(line.substr(1, line.size() - 2));
    std::string cell;
    while (std::getline(stream, cell, '|'))
        cells.push_back(Trim(cell));
    return cells;
}

std::string FolderName(const std::string& strCell)
{
    return strCell.ends_with('/') ? strCell.substr(0, strCell.size() - 1) : strCell;
}

int ColumnOf(const std::vector<std::string>& header, const std::string& strTitle)
{
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == strTitle)
            return static_cast<int>(i);
    }
    return -1;
}

SLayerRule ParseRule(const std::string& strFolder, const std::string& strCell)
{
    SLayerRule rule;
    rule.allowedFolders.insert(strFolder);
    std::stringstream stream(strCell);
    std::string token;
    while (std::getline(stream, token, ',')) {
        token = FolderName(Trim(token));
        if (token == "Qt")
            rule.bQtAllowed = true;
        else if (token != "none" && !token.empty())
            rule.allowedFolders.insert(token);
    }
    return rule;
}

void CheckNamedFolders(const CLayerTable& table)
{
    for (const auto& [folder, rule] : table) {
        for (const std::string& allowed : rule.allowedFolders) {
            if (!table.contains(allowed))
                throw std::runtime_error("layer table: " + folder + " may include unknown folder " + allowed);
        }
    }
}

// The target of an include line: "folder/File.h" or <QHeader> with its
// quotes or brackets; empty for any other line.
std::string IncludeTarget(const std::string& strLine)
{
    std::string rest = Trim(strLine);
    if (!rest.starts_with('#'))
        return {};
    rest = Trim(rest.substr(1));
    if (!rest.starts_with("include"))
        return {};
    rest = Trim(rest.substr(7));
    const char chClose = rest.starts_with('"') ? '"' : rest.starts_with('<') ? '>' : '\0';
    const auto end = chClose == '\0' ? std::string::npos : rest.find(chClose, 1);
    return end == std::string::npos ? std::string() : rest.substr(0, end + 1);
}

// Whether an include of target is allowed by rule in a file of strFolder.
bool IsAllowed(const SLayerRule& rule, const std::string& strFolder, const std::string& strTarget)
{
    if (strTarget.starts_with('<'))
        return rule.bQtAllowed || !strTarget.starts_with("<Q");
    const std::string path = strTarget.substr(1, strTarget.size() - 2);
    const auto slash = path.find('/');
    return rule.allowedFolders.contains(slash == std::string::npos ? strFolder : path.substr(0, slash));
}

}  // namespace

CLayerTable ReadLayerTable(const std::string& strMarkdown)
{
    CLayerTable table;
    std::stringstream stream(strMarkdown);
    std::string line;
    int nFolderColumn = -1;
    int nIncludeColumn = -1;
    while (std::getline(stream, line)) {
        const std::vector<std::string> cells = SplitRow(line);
        if (cells.empty()) {
            if (nFolderColumn >= 0 && !table.empty())
                break;  // the table has ended
            nFolderColumn = nIncludeColumn = -1;
            continue;
        }
        if (nFolderColumn < 0) {
            nFolderColumn = ColumnOf(cells, "folder");
            nIncludeColumn = ColumnOf(cells, "may include");
            if (nIncludeColumn < 0)
                nFolderColumn = -1;
            continue;
        }
        if (cells[0].starts_with("---") || static_cast<int>(cells.size()) <= nIncludeColumn)
            continue;
        const std::string folder = FolderName(cells[nFolderColumn]);
        table[folder] = ParseRule(folder, cells[nIncludeColumn]);
    }
    if (table.empty())
        throw std::runtime_error("layer table: no table with the columns \"folder\" and \"may include\"");
    CheckNamedFolders(table);
    return table;
}

std::vector<std::string> CheckIncludes(const CLayerTable& table, const std::string& strFolder,
                                       const std::string& strSource)
{
    const SLayerRule& rule = table.at(strFolder);
    std::vector<std::string> faults;
    std::stringstream stream(strSource);
    std::string line;
    for (int nLine = 1; std::getline(stream, line); ++nLine) {
        const std::string target = IncludeTarget(line);
        if (!target.empty() && !IsAllowed(rule, strFolder, target))
            faults.push_back("line " + std::to_string(nLine) + ": " + Trim(line));
    }
    return faults;
}
