/*
 * Reads a layer table from the first Markdown table that has "folder" and "may include" columns,
 * turning each row into the set of folders and the Qt permission that row allows. CheckIncludes
 * then scans one file's include lines against its folder's rule, and it needs a table in which
 * that folder appears. FindIncludeCycles builds a graph of units, that is paths without their
 * extension, so a header and its source count as one node. It keeps only edges inside one top
 * folder and reports the groups that Tarjan's algorithm finds to be mutually reachable.
 */
#include "LayerRules.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

std::string Trim(const std::string& str)
{
    // Backticks are trimmed along with spaces and tabs, so a cell written as code matches a plain
    // name.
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
    // A row must start and end with a pipe; the outer pipes are removed before splitting, so "| a
    // | b |" yields "a" and "b".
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
    // A trailing slash is dropped, so "engine/" and "engine" name the same folder.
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

// A folder may always include its own headers. The token "Qt" sets the flag instead of adding a
// folder, and "none" or empty tokens add nothing: "`engine/`, Qt" gives the folder itself, engine,
// and Qt.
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
    // Every allowed folder must have its own row; the first one without a row throws.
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
    // Spaces between '#' and "include" are accepted.
    rest = Trim(rest.substr(1));
    if (!rest.starts_with("include"))
        return {};
    rest = Trim(rest.substr(7));
    const char chClose = rest.starts_with('"') ? '"' : rest.starts_with('<') ? '>' : '\0';
    const auto end = chClose == '\0' ? std::string::npos : rest.find(chClose, 1);
    // The target keeps its quotes or brackets; an unterminated one gives an empty string.
    return end == std::string::npos ? std::string() : rest.substr(0, end + 1);
}

// Whether an include of target is allowed by rule in a file of strFolder.
bool IsAllowed(const SLayerRule& rule, const std::string& strFolder, const std::string& strTarget)
{
    // Only angle targets starting with "<Q" need the Qt flag; other system headers always pass.
    if (strTarget.starts_with('<'))
        return rule.bQtAllowed || !strTarget.starts_with("<Q");
    const std::string path = strTarget.substr(1, strTarget.size() - 2);
    const auto slash = path.find('/');
    // A quoted name without a slash counts as the including file's own folder; otherwise its first
    // path part must be allowed.
    return rule.allowedFolders.contains(slash == std::string::npos ? strFolder : path.substr(0, slash));
}

std::string UnitOf(const std::string& strPath)
{
    const auto dot = strPath.rfind('.');
    const auto slash = strPath.rfind('/');
    // The extension is stripped only when the last dot follows the last slash, so "a.b/File" stays
    // whole and "engine/X.h" becomes "engine/X".
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? strPath : strPath.substr(0, dot);
}

std::string TopFolder(const std::string& strPath)
{
    return strPath.substr(0, strPath.find('/'));
}

// The file a quoted include names, from the tree's root: a name without a
// folder is beside the including file.
std::string IncludedPath(const std::string& strFile, const std::string& strTarget)
{
    const std::string name = strTarget.substr(1, strTarget.size() - 2);
    if (name.find('/') != std::string::npos)
        return name;
    const auto slash = strFile.rfind('/');
    // "tests/layers/LayerRules.cpp" including "LayerRules.h" resolves to
    // "tests/layers/LayerRules.h".
    return slash == std::string::npos ? name : strFile.substr(0, slash + 1) + name;
}

using CUnitGraph = std::map<std::string, std::set<std::string>>;

CUnitGraph UnitGraph(const CSourceFiles& files)
{
    CUnitGraph graph;
    for (const auto& [path, text] : files) {
        const std::string unit = UnitOf(path);
        // Creates the node even for a file with no includes, so every file is visited.
        graph[unit];
        std::stringstream stream(text);
        std::string line;
        while (std::getline(stream, line)) {
            const std::string target = IncludeTarget(line);
            if (!target.starts_with('"'))
                continue;
            const std::string included = UnitOf(IncludedPath(path, target));
            // Self-edges from a unit's own header are dropped, as are edges to other top folders,
            // so cycles are only sought within one top folder.
            if (included != unit && TopFolder(included) == TopFolder(path))
                graph[unit].insert(included);
        }
    }
    return graph;
}

// Tarjan's strongly connected components; the groups of more than one unit.
std::vector<std::vector<std::string>> CycleGroups(const CUnitGraph& graph)
{
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> groups;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        // The right side is evaluated first, so the number is taken before index gains its entry;
        // visit numbers therefore run 0, 1, 2, ….
        index[unit] = low[unit] = static_cast<int>(index.size());
        stack.push_back(unit);
        onStack.insert(unit);
        const auto found = graph.find(unit);
        // An included unit that has no file of its own has no graph entry and is treated as having
        // no edges.
        for (const std::string& next : found == graph.end() ? std::set<std::string>() : found->second) {
            if (!index.contains(next)) {
                visit(next);
                low[unit] = std::min(low[unit], low[next]);
            } else if (onStack.contains(next)) {
                // A unit still on the stack is part of the current component, so its visit number
                // can lower the low link.
                low[unit] = std::min(low[unit], index[next]);
            }
        }
        // Only the component's root, whose low link equals its own number, pops the group; the
        // others stay on the stack for it.
        if (low[unit] != index[unit])
            return;
        std::vector<std::string> group;
        do {
            group.push_back(stack.back());
            onStack.erase(stack.back());
            stack.pop_back();
        } while (group.back() != unit);
        // Single units are never cycles, since self-edges were removed.
        if (group.size() > 1)
            groups.push_back(group);
    };
    // Starting from every unvisited unit covers parts of the graph that earlier roots cannot
    // reach.
    for (const auto& [unit, includes] : graph) {
        if (!index.contains(unit))
            visit(unit);
    }
    return groups;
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
            // A non-row line ends the scan once rows have been read. Before that it drops any
            // half-found header, so a later table can still match.
            if (nFolderColumn >= 0 && !table.empty())
                break;  // the table has ended
            nFolderColumn = nIncludeColumn = -1;
            continue;
        }
        if (nFolderColumn < 0) {
            nFolderColumn = ColumnOf(cells, "folder");
            nIncludeColumn = ColumnOf(cells, "may include");
            // A header without "may include" does not make this the layer table, and the search
            // goes on.
            if (nIncludeColumn < 0)
                nFolderColumn = -1;
            continue;
        }
        // Separator rows and rows too short for the include column are skipped. A repeated folder
        // row replaces the earlier one.
        if (cells[0].starts_with("---") || static_cast<int>(cells.size()) <= nIncludeColumn)
            continue;
        const std::string folder = FolderName(cells[nFolderColumn]);
        table[folder] = ParseRule(folder, cells[nIncludeColumn]);
    }
    if (table.empty())
        throw std::runtime_error("layer table: no table with the columns \"folder\" and \"may include\"");
    // The check runs after all rows are read, so a row may name a folder listed further down.
    CheckNamedFolders(table);
    return table;
}

std::vector<std::string> CheckIncludes(const CLayerTable& table, const std::string& strFolder,
                                       const std::string& strSource)
{
    // at throws std::out_of_range for a folder that has no row.
    const SLayerRule& rule = table.at(strFolder);
    std::vector<std::string> faults;
    std::stringstream stream(strSource);
    std::string line;
    // Lines are counted from 1, and each fault quotes its trimmed line.
    for (int nLine = 1; std::getline(stream, line); ++nLine) {
        const std::string target = IncludeTarget(line);
        if (!target.empty() && !IsAllowed(rule, strFolder, target))
            faults.push_back("line " + std::to_string(nLine) + ": " + Trim(line));
    }
    return faults;
}

std::vector<std::string> FindIncludeCycles(const CSourceFiles& files)
{
    std::vector<std::string> cycles;
    // Units within a group and the groups themselves are sorted, so the text does not depend on
    // the order of traversal.
    for (std::vector<std::string> group : CycleGroups(UnitGraph(files))) {
        std::sort(group.begin(), group.end());
        std::string text;
        for (const std::string& unit : group)
            text += (text.empty() ? "" : " <-> ") + unit;
        cycles.push_back(text);
    }
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}
