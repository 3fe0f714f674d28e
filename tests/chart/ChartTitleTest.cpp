// The chart's titles stay whole inside the picture, however long they are
// and however narrow the chart: a title that names a range must never lose
// digits at either end.
#include "ChartScene.h"

#include <gtest/gtest.h>

namespace {

// One table row: a name for the test's output, then the chart title and the x-axis title as
// Latin-1 text.
struct STitleCase {
    const char* pszName;
    const char* pszTitle;
    const char* pszXTitle;
};

// Prints only the row's name, so a failing case is reported by that name.
void PrintTo(const STitleCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartTitleTest : public ::testing::TestWithParam<STitleCase> {};

TEST_P(ChartTitleTest, TitlesStayWholeInsideThePicture)
{
    const STitleCase& c = GetParam();
    // Each row runs at five client sizes, from 160x100 to 1200x900, with a fresh scene and picture
    // for each.
    for (const QSize size : {QSize(160, 100), QSize(240, 400), QSize(330, 600), QSize(640, 480), QSize(1200, 900)}) {
        SChartScene scene;
        scene.rcClient = CRect(0, 0, size.width(), size.height());
        scene.frame.m_strTitle = QString::fromLatin1(c.pszTitle);
        scene.frame.m_strXTitle = QString::fromLatin1(c.pszXTitle);
        QImage image = BlankPicture(size.width(), size.height());
        int nTitles = 0;
        for (const CDrawRecord& r : PaintScene(scene, image)) {
            // Only text records in the title colour count, so scale labels and other text are
            // skipped.
            if (r.m_nKind != CDrawRecord::TEXT || r.m_crColor != scene.settings.m_crTitle)
                continue;
            // A title that is cut short or split into pieces does not match either string, and the
            // count then falls below two.
            if (r.m_strText != scene.frame.m_strTitle && r.m_strText != scene.frame.m_strXTitle)
                continue;
            ++nTitles;
            const std::string where
                = std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " + r.m_strText.toStdString();
            // The drawn box must start at or right of the picture's left edge and end at or left
            // of its right edge.
            EXPECT_GE(r.m_nX1, 0) << where;
            EXPECT_LE(r.m_nX2, size.width()) << where;
        }
        // Exactly two: the main title and the x-axis title, each drawn once.
        EXPECT_EQ(nTitles, 2) << size.width() << "x" << size.height();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ChartTitleTest,
    ::testing::Values(
        STitleCase{"Short", "Sequence starting by 27 ", "Sequence Step Index"},
        STitleCase{"PathsNearTheTop", "Paths Length: 999999999999750000 to 999999999999999999",
                   "Number"},
        STitleCase{"LongSequence", "Sequence starting by 999999999999999999 ",
                   "Sequence Step Index of a very long axis title indeed"}),
    [](const auto& info) { return std::string(info.param.pszName); });
// clang-format on

}  // namespace
