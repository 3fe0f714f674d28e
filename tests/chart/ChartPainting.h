// Paints a chart the way the graph pages do, into a picture, with a draw log.
#pragma once

#include "chart/ChartFrame.h"
#include "chart/LinearChart.h"
#include "platform/DrawContext.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <vector>

// Inputs of one paint. The defaults give a 600 × 400 client with the range 0..150 by 0..10000, the
// same as the layout tables use.
struct CChartScene {
    CRect rcClient = CRect(0, 0, 600, 400);
    double dXMax = 150;
    double dYMax = 10000;
    double dXMin = 0;
    double dYMin = 0;
    bool bLegend = false;
    bool bMemDraw = true;
    bool bShowBorder = false;
    std::vector<std::int64_t> values;  // series: value i at step i, from the origin
};

// Paints scene onto image (the clip box is rcClip when given, else the whole
// picture) and returns what was drawn.
inline CDrawLog PaintChart(CLinearChart& chart, const CChartScene& scene, QImage& image, const CRect* pClip = nullptr)
{
    CDrawLog log;
    QPainter painter(&image);
    // The clip box bounds what the draw context touches. The log is attached before any drawing,
    // so every record lands in it.
    CDrawContext dc(painter, pClip ? *pClip : CRect(0, 0, image.width(), image.height()));
    dc.SetDrawLog(&log);
    chart.m_bLegend = scene.bLegend;
    chart.m_bMemDraw = scene.bMemDraw;
    // SetRect comes before BeginDraw and SetRange after it; ratios of 0, 0, 1, 1 spread the axis
    // over the whole client.
    chart.SetRect(scene.rcClient);
    chart.BeginDraw(dc);
    chart.SetRange(scene.dXMin, scene.dYMin, scene.dXMax, scene.dYMax);
    chart.SetRatio(0, 0, 1, 1);
    DrawChartFrame(chart, scene.rcClient, RGB(255, 0, 0), QStringLiteral("Sequence starting by 27 "),
                   QStringLiteral("Sequence Step Index"), scene.bShowBorder, true, true);
    const CPen penOld = chart.m_hDC->SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 255)));
    CPoint pt;
    // The series line starts at the pixel of (0, 0), so values[0] is never drawn and the loop
    // begins at 1.
    chart.ToPixel(pt, 0, 0);
    chart.m_hDC->MoveTo(chart.m_ptLast);
    for (size_t i = 1; i < scene.values.size(); ++i) {
        chart.ToPixel(pt, static_cast<std::int64_t>(i), scene.values[i]);
        chart.m_hDC->LineTo(chart.m_ptLast);
    }
    if (scene.bLegend)
        chart.DrawLegend(RGB(0, 0, 255), 1, QStringLiteral("Tessaline"));
    // The previous pen is restored before EndDraw ends the pass.
    chart.m_hDC->SelectObject(penOld);
    chart.EndDraw(dc);
    return log;
}

inline CDrawLog PaintChart(const CChartScene& scene, QImage& image)
{
    CLinearChart chart;
    return PaintChart(chart, scene, image);
}

inline std::vector<std::int64_t> SequenceOf(std::int64_t nStart)
{
    std::vector<std::int64_t> values{nStart};
    // Halves even values and turns an odd n into 3 n + 1 until 1 is reached. The start must be at
    // least 1, because 0 maps to itself and the loop never ends.
    while (values.back() != 1)
        values.push_back(values.back() % 2 == 0 ? values.back() / 2 : 3 * values.back() + 1);
    return values;
}

inline QImage BlankPicture(int nWidth, int nHeight, QColor color = QColor(128, 128, 128))
{
    // The grey fill lets tests tell untouched pixels from the white background and the black lines
    // the chart paints.
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
