// A chart painted with PaintChart, the graph pages' paint, into a picture
// with a draw log: a client rectangle, a range and a series of values.
#pragma once

#include "chart/PaintChart.h"
#include "platform/drawing/DrawContext.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

struct SChartScene {
    CRect rcClient = CRect(0, 0, 600, 400);
    SChartRange range{0, 0, 150, 10000};
    SChartSettings settings;
    SChartFrame frame{.m_strTitle = QStringLiteral("Sequence starting by 27 "),
                      .m_strXTitle = QStringLiteral("Sequence Step Index"),
                      .m_crBorder = RGB(255, 0, 0)};
    std::vector<std::int64_t> values;  // series: value i at step i, from the origin

    SChartLayout Layout() const { return LayoutChart(rcClient, range, settings); }
};

// Paints scene onto image (the clip box is rcClip when given, else the whole
// picture) and returns what was drawn.
inline CDrawLog PaintScene(const SChartScene& scene, QImage& image, const CRect* pClip = nullptr)
{
    CDrawLog log;
    QPainter painter(&image);
    CDrawContext dc(painter, pClip ? *pClip : CRect(0, 0, image.width(), image.height()));
    dc.SetDrawLog(&log);
    PaintChart(dc, scene.settings, scene.Layout(), scene.frame,
               [&scene](CDrawContext& dcChart, const CChartMapping& mapping) {
                   dcChart.MoveTo(mapping.ToPixel(0, 0));
                   for (size_t i = 1; i < scene.values.size(); ++i)
                       dcChart.LineTo(mapping.ToPixel(static_cast<std::int64_t>(i), scene.values[i]));
               });
    return log;
}

// The labels of a scale's ticks, in their order; ticks without one left out.
inline std::vector<QString> LabelsOf(const std::vector<SChartTick>& ticks)
{
    std::vector<QString> labels;
    for (const SChartTick& tick : ticks) {
        if (!tick.m_strLabel.isEmpty())
            labels.push_back(tick.m_strLabel);
    }
    return labels;
}

inline std::vector<std::int64_t> SequenceOf(std::int64_t nStart)
{
    std::vector<std::int64_t> values{nStart};
    while (values.back() != 1)
        values.push_back(values.back() % 2 == 0 ? values.back() / 2 : 3 * values.back() + 1);
    return values;
}

inline QImage BlankPicture(int nWidth, int nHeight, QColor color = QColor(128, 128, 128))
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
