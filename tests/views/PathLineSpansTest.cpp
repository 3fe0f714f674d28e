// The paths chart's line with the points of a pixel column merged: the
// picture must be the very one the plain polyline draws.
#include "chart/ColumnSpanPolyline.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using CPoints = std::vector<CPoint>;

// Draws the points in blue on a white 320×220 image, either through CColumnSpanPolyline or with
// plain MoveTo/LineTo calls on the context, and selects the previous pen again before the image is
// returned.
QImage Draw(const CPoints& points, bool bMerged)
{
    QImage image(320, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDrawContext dc(painter);
    const CPen penOld = dc.SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 255)));
    if (bMerged) {
        CColumnSpanPolyline line(dc);
        // points[0] is read without a check, so each case must supply at least one point.
        line.MoveTo(points[0]);
        for (size_t i = 1; i < points.size(); ++i)
            line.LineTo(points[i]);
    } else {
        dc.MoveTo(points[0]);
        for (size_t i = 1; i < points.size(); ++i)
            dc.LineTo(points[i]);
    }
    dc.SelectObject(penOld);
    return image;
}

// nCount points from x = 10 to 300, each a random height.
CPoints Series(int nCount, int nSeed, int nMinY, int nMaxY)
{
    std::mt19937 random(nSeed);
    std::uniform_int_distribution<int> height(nMinY, nMaxY);
    // (5, 210) comes before the series, whose first x is 10, so the first LineTo spans several
    // columns.
    CPoints points{CPoint(5, 210)};
    for (int i = 0; i < nCount; ++i)
        points.emplace_back(10 + static_cast<int>(290LL * i / nCount), height(random));
    return points;
}

struct SLineCase {
    const char* pszName;
    std::function<CPoints()> fnPoints;
};

void PrintTo(const SLineCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class PathLineSpans : public ::testing::TestWithParam<SLineCase> {};

TEST_P(PathLineSpans, drawTheSamePictureAsThePlainPolyline)
{
    const CPoints points = GetParam().fnPoints();
    // QImage equality compares every pixel, so the merged line must match the plain one exactly.
    EXPECT_EQ(Draw(points, false), Draw(points, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathLineSpans,
    ::testing::Values(
        SLineCase{"denseColumns", [] { return Series(20000, 1, 20, 200); }},
        SLineCase{"narrowBand", [] { return Series(5000, 2, 150, 160); }},
        SLineCase{"onePointPerColumn", [] { return Series(250, 3, 10, 200); }},
        SLineCase{"repeatedPoints",
                  [] {
                      return CPoints{{5, 5}, {5, 5}, {5, 5}, {9, 40}, {9, 40}, {9, 12}};
                  }},
        SLineCase{"backwardsAndVertical",
                  [] {
                      return CPoints{{100, 100}, {100, 20}, {60, 20}, {60, 90}, {60, 50}, {200, 50}, {200, 200}};
                  }},
        SLineCase{"beyondThePicture",
                  [] {
                      // Coordinates far outside the image check that clipped parts come out the
                      // same both ways.
                      return CPoints{{-500, 300}, {-500, -40}, {40, 500}, {40, -90}, {400, 10}, {400, 30}};
                  }}),
    [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
