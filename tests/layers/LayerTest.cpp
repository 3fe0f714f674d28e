// The layers hold: no folder includes one above it or beside it, and the
// engine and the resources include no Qt. The rules are the table in
// docs/architecture.md.
#include "LayerRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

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

struct SIncludeCase {
    const char* pszFolder;
    const char* pszLine;
    bool bAllowed;
};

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
        EXPECT_EQ(faults[0].rfind("line 2: ", 0), 0u) << faults[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, CIncludeRuleTest,
                         ::testing::Values(SIncludeCase{"chart", "#include \"platform/DrawContext.h\"", true},
                                           SIncludeCase{"chart", "#include \"chart/NiceAxis.h\"", true},
                                           SIncludeCase{"chart", "#include \"NiceAxis.h\"", true},
                                           SIncludeCase{"views", "#include \"chart/ChartBase.h\"", true},
                                           SIncludeCase{"views", "#include <QTreeView>", true},
                                           SIncludeCase{"engine", "#include <vector>", true},
                                           SIncludeCase{"chart", "#include \"views/GraphPage.h\"", false},
                                           SIncludeCase{"platform", "#include \"chart/ChartBase.h\"", false},
                                           SIncludeCase{"engine", "#include \"platform/NumberText.h\"", false},
                                           SIncludeCase{"engine", "#include <QString>", false},
                                           SIncludeCase{"engine", "  #  include <QtCore/QString>", false},
                                           SIncludeCase{"views", "#include \"app/MainFrame.h\"", false}));

TEST(LayerTableTest, ReadsOnlyTheTableWithTheIncludeColumn)
{
    const CLayerTable table = ReadLayerTable(SAMPLE_TABLE);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at("engine").allowedFolders, (std::set<std::string>{"engine"}));
    EXPECT_FALSE(table.at("engine").bQtAllowed);
    EXPECT_EQ(table.at("chart").allowedFolders, (std::set<std::string>{"chart", "platform", "engine"}));
    EXPECT_TRUE(table.at("views").bQtAllowed);
}

TEST(LayerTableTest, RefusesAMissingTableOrAnUnknownFolder)
{
    EXPECT_THROW(ReadLayerTable("no table here\n| a | b |\n|---|---|\n"), std::runtime_error);
    EXPECT_THROW(ReadLayerTable("| folder | may include |\n|---|---|\n| chart/ | paint |\n"), std::runtime_error);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsSource(const fs::path& path)
{
    return path.extension() == ".h" || path.extension() == ".cpp";
}

// The folders of the tree that hold the program's code: all but tests, tools
// and benchmarks, and build folders.
std::set<std::string> CodeFolders(const fs::path& root)
{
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

TEST(SourceTreeTest, EveryFolderIncludesOnlyTheFoldersBelowIt)
{
    const fs::path root(TESSALINE_SOURCE_DIR);
    const CLayerTable table = ReadLayerTable(ReadFile(root / "docs" / "architecture.md"));
    for (const std::string& folder : CodeFolders(root))
        EXPECT_TRUE(table.contains(folder)) << folder << "/ holds code but has no row in the layer table";
    int nFiles = 0;
    for (const auto& [folder, rule] : table) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
            if (!IsSource(file.path()))
                continue;
            ++nFiles;
            for (const std::string& fault : CheckIncludes(table, folder, ReadFile(file.path())))
                ADD_FAILURE() << fs::relative(file.path(), root).string() << " " << fault;
        }
    }
    EXPECT_GT(nFiles, 0) << "no source file was read";
}

}  // namespace
