// The layers hold: no folder includes one above it or beside it, the engine
// and the resources include no Qt, and no files of one folder include each
// other round in a cycle. The rules are the table in docs/architecture.md.
#include "LayerRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Two tables. Only the first has a "may include" column, and the second repeats views/, so the
// expected four rows and views' Qt flag show that nothing from it is read. Folder cells carry a
// trailing slash, but the keys and the include cells use bare names.
const char* const SAMPLE_TABLE = R"(
Some text.

| folder | what it holds | may include |
|---|---|---|
| engine/ | numbers | none |
| platform/ | the layer over Qt | engine, Qt |
| chart/ | drawing | platform, engine, Qt |
| views/ | windows | chart, platform, engine, Qt |

| other | table |
|---|---|
| views/ | ignored |
)";

// One include line, tried as if it sat in a file of pszFolder; bAllowed says whether CheckIncludes
// must pass it or report exactly one fault.
struct SIncludeCase {
    const char* pszFolder;
    const char* pszLine;
    bool bAllowed;
};

// Lets gtest name a failing parameter by its folder and line instead of printing the struct's
// bytes.
void PrintTo(const SIncludeCase& c, std::ostream* pOut)
{
    *pOut << c.pszFolder << ": " << c.pszLine;
}

class CIncludeRuleTest : public ::testing::TestWithParam<SIncludeCase> {};

TEST_P(CIncludeRuleTest, FollowsTheTable)
{
    const CLayerTable table = ReadLayerTable(SAMPLE_TABLE);
    const SIncludeCase& c = GetParam();
    const std::vector<std::string> faults = CheckIncludes(table, c.pszFolder, std::string("// x\n") + c.pszLine + "\n");
    if (c.bAllowed) {
        EXPECT_TRUE(faults.empty());
    } else {
        ASSERT_EQ(faults.size(), 1u);
        // rfind with position 0 can only match at the start, so comparing with 0 is a starts-with
        // test.
        EXPECT_EQ(faults[0].rfind("line 2: ", 0), 0u) << faults[0];
    }
}

// The cases cover a folder-less quoted name ("NiceAxis.h"), which counts as chart's own folder.
// Engine may take <vector> because only <Q...> headers count as Qt. Blanks around and after '#'
// still make an include. Views including app is refused because app has no row in the sample
// table.
INSTANTIATE_TEST_SUITE_P(Layers, CIncludeRuleTest,
                         ::testing::Values(SIncludeCase{"chart", "#include \"platform/drawing/DrawContext.h\"", true},
                                           SIncludeCase{"chart", "#include \"chart/NiceAxis.h\"", true},
                                           SIncludeCase{"chart", "#include \"NiceAxis.h\"", true},
                                           SIncludeCase{"views", "#include \"chart/ChartBase.h\"", true},
                                           SIncludeCase{"views", "#include <QTreeView>", true},
                                           SIncludeCase{"engine", "#include <vector>", true},
                                           SIncludeCase{"chart", "#include \"views/common/GraphPage.h\"", false},
                                           SIncludeCase{"platform", "#include \"chart/ChartBase.h\"", false},
                                           SIncludeCase{"engine", "#include \"platform/dialogs/NumberText.h\"", false},
                                           SIncludeCase{"engine", "#include <QString>", false},
                                           SIncludeCase{"engine", "  #  include <QtCore/QString>", false},
                                           SIncludeCase{"views", "#include \"app/MainFrame.h\"", false}));

TEST(LayerTableTest, ReadsOnlyTheTableWithTheIncludeColumn)
{
    const CLayerTable table = ReadLayerTable(SAMPLE_TABLE);
    ASSERT_EQ(table.size(), 4u);
    // A "none" cell still leaves the folder's own name in its set.
    EXPECT_EQ(table.at("engine").allowedFolders, (std::set<std::string>{"engine"}));
    EXPECT_FALSE(table.at("engine").bQtAllowed);
    // In "platform, engine, Qt" the Qt entry becomes the flag and not a folder name.
    EXPECT_EQ(table.at("chart").allowedFolders, (std::set<std::string>{"chart", "platform", "engine"}));
    EXPECT_TRUE(table.at("views").bQtAllowed);
}

TEST(LayerTableTest, RefusesAMissingTableOrAnUnknownFolder)
{
    // A table is present, but its header has no "folder" and "may include" columns.
    EXPECT_THROW(ReadLayerTable("no table here\n| a | b |\n|---|---|\n"), std::runtime_error);
    // The header is right, but the cell names "paint", which is not a row of the table.
    EXPECT_THROW(ReadLayerTable("| folder | may include |\n|---|---|\n| chart/ | paint |\n"), std::runtime_error);
}

// pszName names the case in gtest output; cycles lists the expected results in the order
// FindIncludeCycles must return them.
struct SCycleCase {
    const char* pszName;
    CSourceFiles files;
    std::vector<std::string> cycles;
};

void PrintTo(const SCycleCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class CIncludeCycleTest : public ::testing::TestWithParam<SCycleCase> {};

TEST_P(CIncludeCycleTest, FindsEveryCycleInsideAFolder)
{
    // EXPECT_EQ compares whole vectors, so both the order of the cycles and the order of the units
    // inside each one must match.
    EXPECT_EQ(FindIncludeCycles(GetParam().files), GetParam().cycles);
}

// The header-and-source case has a cycle only because Page.cpp includes View.h, which shows that a
// unit takes the includes of both its files. The subfolder case shows that any two subfolders of
// views share one top folder. The last case shows that chart/A to platform/B and back crosses top
// folders, and that an angle include of chart/A.h is not followed at all.
INSTANTIATE_TEST_SUITE_P(
    Layers, CIncludeCycleTest,
    ::testing::Values(SCycleCase{"OneWay",
                                 {{"views/a/Page.h", "#include \"views/common/Data.h\"\n"},
                                  {"views/a/Page.cpp", "#include \"views/a/Page.h\"\n"},
                                  {"views/common/Data.h", "#include \"engine/Record.h\"\n"}},
                                 {}},
                      SCycleCase{"HeaderAndSourceAreOneUnit",
                                 {{"views/View.h", "#include \"views/Page.h\"\n"},
                                  {"views/Page.h", "class CView;\n"},
                                  {"views/Page.cpp", "#include \"views/Page.h\"\n#include \"views/View.h\"\n"}},
                                 {"views/Page <-> views/View"}},
                      SCycleCase{"AcrossSubfoldersOfOneFolder",
                                 {{"views/common/Tab.cpp", "#include \"views/single/View.h\"\n"},
                                  {"views/single/View.h", "#include \"views/common/Tab.h\"\n"}},
                                 {"views/common/Tab <-> views/single/View"}},
                      SCycleCase{"NameWithoutFolderIsBesideTheFile",
                                 {{"chart/A.h", "#include \"B.h\"\n"}, {"chart/B.cpp", "#  include \"chart/A.h\"\n"}},
                                 {"chart/A <-> chart/B"}},
                      SCycleCase{"ThreeUnitsAndASecondCycle",
                                 {{"app/A.cpp", "#include \"app/B.h\"\n"},
                                  {"app/B.cpp", "#include \"app/C.h\"\n"},
                                  {"app/C.cpp", "#include \"app/A.h\"\n"},
                                  {"chart/X.h", "#include \"chart/Y.h\"\n"},
                                  {"chart/Y.h", "#include \"chart/X.h\"\n"}},
                                 {"app/A <-> app/B <-> app/C", "chart/X <-> chart/Y"}},
                      SCycleCase{"OtherFoldersAndAngleIncludesMakeNoCycle",
                                 {{"chart/A.h", "#include \"platform/B.h\"\n#include <chart/A.h>\n"},
                                  {"platform/B.h", "#include \"chart/A.h\"\n"}},
                                 {}}));

std::string ReadFile(const fs::path& path)
{
    // The whole file is copied through its buffer. If it cannot be opened, nothing is copied and
    // the result is empty. For architecture.md that makes ReadLayerTable throw, because it finds
    // no table.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsSource(const fs::path& path)
{
    // Only .h and .cpp files are read and checked; any other extension is passed over.
    return path.extension() == ".h" || path.extension() == ".cpp";
}

// The folders of the tree that hold the program's code: all but tests, tools
// and benchmarks, and build folders.
std::set<std::string> CodeFolders(const fs::path& root)
{
    // Only the root's direct subfolders are considered. A folder counts as soon as one source file
    // is found anywhere under it, which is why the loop breaks there. Folders without code, such
    // as docs, need no row in the table.
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.starts_with('.') || name.starts_with("build") || name == "tests"
            || name == "tools" || name == "bench")
            continue;
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            if (IsSource(file.path())) {
                folders.insert(name);
                break;
            }
        }
    }
    return folders;
}

// Every source file of the folders the table names, by its path from root.
CSourceFiles TableSources(const fs::path& root, const CLayerTable& table)
{
    // Files of folders that have no row are never read. A row whose folder does not exist on disk
    // is skipped rather than reported.
    CSourceFiles files;
    for (const auto& [folder, rule] : table) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
            if (IsSource(file.path()))
                files[fs::relative(file.path(), root).generic_string()] = ReadFile(file.path());
        }
    }
    return files;
}

class CSourceTreeTest : public ::testing::Test {
protected:
    // The members are initialized in declaration order, and each one needs the one before it.
    // gtest builds a new fixture for every test, so the tree is read again for each of the two
    // tests.
    const fs::path m_Root{TESSALINE_SOURCE_DIR};
    const CLayerTable m_Table = ReadLayerTable(ReadFile(m_Root / "docs" / "architecture.md"));
    const CSourceFiles m_Files = TableSources(m_Root, m_Table);
};

TEST_F(CSourceTreeTest, EveryFolderIncludesOnlyTheFoldersBelowIt)
{
    // A code folder without a row would also be left out of m_Files, so its includes would escape
    // every check; this loop reports that gap.
    for (const std::string& folder : CodeFolders(m_Root))
        EXPECT_TRUE(m_Table.contains(folder)) << folder << "/ holds code but has no row in the layer table";
    for (const auto& [path, text] : m_Files) {
        // The folder passed is the path up to its first slash, e.g. "views" for
        // "views/common/GraphPage.h".
        for (const std::string& fault : CheckIncludes(m_Table, path.substr(0, path.find('/')), text))
            ADD_FAILURE() << path << " " << fault;
    }
    // A wrong root or an empty table would make the loop above pass vacuously.
    EXPECT_FALSE(m_Files.empty()) << "no source file was read";
}

TEST_F(CSourceTreeTest, NoFilesOfOneFolderIncludeEachOtherInACycle)
{
    for (const std::string& cycle : FindIncludeCycles(m_Files))
        ADD_FAILURE() << "include cycle: " << cycle;
}

}  // namespace
