// The rules of the layers: which folder may include which, read from the
// table in docs/architecture.md, and the check of a source file against them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct SLayerRule {
    std::set<std::string> allowedFolders;  // folders this one may include, itself always
    bool bQtAllowed = false;
};

// Folder name (without the slash) to its rule.
using CLayerTable = std::map<std::string, SLayerRule>;

// Reads the table whose header has the columns "folder" and "may include".
// A cell lists folders and "Qt", separated by commas, or "none". Throws
// std::runtime_error when there is no such table or a cell names an unknown
// folder.
CLayerTable ReadLayerTable(const std::string& strMarkdown);

// The include lines of one file of folder strFolder that break the table's
// rule, each as "line N: #include ...". A quoted include names its folder
// first ("chart/ChartBase.h"); one without a folder is in the file's own
// folder. An angle include of a Qt header (<Q...> or <Qt...>) counts as Qt.
std::vector<std::string> CheckIncludes(const CLayerTable& table, const std::string& strFolder,
                                       const std::string& strSource);

// Source files by their path from the tree's root ("views/common/GraphPage.h")
// to their text.
using CSourceFiles = std::map<std::string, std::string>;

// The include cycles inside one top folder: a file's header and source count
// as one unit ("views/common/GraphPage"), and a unit includes another when
// either of its files does. Each cycle is the sorted units of a strongly
// connected group, joined by " <-> ". An include across top folders never
// makes a cycle here; the layer table keeps those one way.
std::vector<std::string> FindIncludeCycles(const CSourceFiles& files);
