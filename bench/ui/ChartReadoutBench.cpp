// Speed of the graph pages' readout over the largest range of the paths
// chart (250001 start numbers near 10^18): NearestPoint, which scans from
// the pointer's column outwards, beside the straightforward scan of every
// shown point, for pointers on the line and far above it.

#include <benchmark/benchmark.h>

#include "chart/ChartMapping.h"
#include "chart/NearestPoint.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::int64_t FIRST = 999'999'999'999'749'998;
constexpr std::int64_t COUNT = 250'001;

struct SReadoutScene {
    std::vector<std::int64_t> lengths;
    SChartLayout layout;

    SReadoutScene()
    {
        // Collatz lengths of the range's start numbers (the values' shape
        // matters, not their exactness: 128-bit steps suffice here).
        for (std::int64_t i = 0; i < COUNT; ++i) {
            unsigned __int128 n = static_cast<unsigned __int128>(FIRST + i);
            std::int64_t nLength = 0;
            while (n != 1) {
                n = (n & 1) != 0 ? 3 * n + 1 : n / 2;
                ++nLength;
            }
            lengths.push_back(nLength);
        }
        layout = LayoutChart(CRect(0, 0, 900, 560), {FIRST, 0, FIRST + COUNT - 1, 3000}, SChartSettings());
    }
    CSeriesPoint PointAt() const
    {
        return [this](std::int64_t i) { return SChartValue{FIRST + i, lengths[static_cast<size_t>(i)]}; };
    }
    // Pointers across the plot, on the line (bOnLine) or along its top.
    std::vector<CPoint> Pointers(bool bOnLine) const
    {
        std::vector<CPoint> points;
        const CChartMapping mapping(layout);
        for (int k = 1; k < 20; ++k) {
            const std::int64_t i = COUNT * k / 20;
            const CPoint pt = mapping.ToPixel(FIRST + i, lengths[static_cast<size_t>(i)]);
            points.push_back(bOnLine ? pt : CPoint(pt.x, layout.m_nPlotTop));
        }
        return points;
    }
};

const SReadoutScene& Scene()
{
    static const SReadoutScene scene;
    return scene;
}

// Every shown point's distance: the baseline.
std::int64_t NearestByFullScan(const SChartLayout& layout, const CSeriesPoint& pointAt, const CPoint& pt)
{
    const CChartMapping mapping(layout);
    std::int64_t nBest = -1;
    std::int64_t nBestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t i = 0; i < COUNT; ++i) {
        const SChartValue value = pointAt(i);
        const CPoint ptPoint = mapping.ToPixel(value.m_nX, value.m_nY);
        const std::int64_t dx = ptPoint.x - pt.x;
        const std::int64_t dy = ptPoint.y - pt.y;
        if (dx * dx + dy * dy < nBestDistance) {
            nBest = i;
            nBestDistance = dx * dx + dy * dy;
        }
    }
    return nBest;
}

void BM_NearestPointFromColumn(benchmark::State& state)
{
    const SReadoutScene& scene = Scene();
    const std::vector<CPoint> pointers = scene.Pointers(state.range(0) == 0);
    const CSeriesPoint pointAt = scene.PointAt();
    for (auto _ : state)
        for (const CPoint& pt : pointers)
            benchmark::DoNotOptimize(NearestPoint(scene.layout, COUNT, pointAt, pt));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pointers.size()));
}
BENCHMARK(BM_NearestPointFromColumn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NearestPointFullScan(benchmark::State& state)
{
    const SReadoutScene& scene = Scene();
    const std::vector<CPoint> pointers = scene.Pointers(state.range(0) == 0);
    const CSeriesPoint pointAt = scene.PointAt();
    for (auto _ : state)
        for (const CPoint& pt : pointers)
            benchmark::DoNotOptimize(NearestByFullScan(scene.layout, pointAt, pt));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pointers.size()));
}
BENCHMARK(BM_NearestPointFullScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
