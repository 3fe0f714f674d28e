// What both graph pages share: the chart's settings, its layout of the last
// resize or paint, the paint of one chart with a series on the chart's part
// of the page, and the high-values message; the readout of a point, the
// zoom and the logarithmic value scale, each paint laid out by them.
#pragma once

#include "chart/ChartNumber.h"
#include "chart/PaintChart.h"
#include "engine/WideNumber.h"
#include "views/common/HighValuesWarning.h"
#include "views/common/TabPage.h"

#include <cstdint>
#include <optional>

class QPainter;

class CGraphPage : public CTabPage {
    Q_OBJECT
public:
    // strChartKind names the chart in the settings, where its value scale
    // is remembered.
    CGraphPage(int nTemplateId, const QString& strChartKind);

    // Every later paint records what it draws in pLog (null: no record).
    void SetDrawLog(CDrawLog* pLog) { m_pDrawLog = pLog; }
    // The part of the page the chart takes: all of it below m_nTopOffset.
    CRect ChartRect() const;
    // The chart as the screen shows it, drawn by the page's own paint into
    // painter with the chart's top-left corner at the painter's origin.
    // bMemDraw false draws every primitive straight to the painter (for
    // vector pictures) instead of through an off-screen image. pLog, when
    // set, records what is drawn.
    void PaintPicture(QPainter& painter, bool bMemDraw, CDrawLog* pLog = nullptr);
    // The title of the last chart drawn; empty before the first.
    const QString& ChartTitle() const { return m_strChartTitle; }
    // A value above 10^38 cannot be charted: the chart's numbers and scales
    // end there.
    static bool IsBeyondChart(const CWideNumber& value) { return !ChartNumberOf(value); }
    // A value charted as it is: exact when not beyond the chart (else 0).
    static CChartNumber ChartedValue(const CWideNumber& value) { return ChartNumberOf(value).value_or(0); }

    // The series' points as charted (x ascending), for the readout; none
    // while nothing is charted.
    virtual std::int64_t PointCount() const = 0;
    virtual SChartValue PointAt(std::int64_t i) const = 0;
    // Point i in words, exactly, its numbers written as the lists write them.
    virtual QString PointText(std::int64_t i) const = 0;

    // The point marked by the readout (-1: none), drawn at every paint of
    // the screen; pictures leave it out.
    std::int64_t MarkedPoint() const { return m_nMarked; }
    void SetMarkedPoint(std::int64_t i);

    // The part of the whole picture shown (nothing: all of it). A new
    // whole picture (another title or range, another scale) ends the zoom.
    const std::optional<SChartRange>& Zoom() const { return m_Zoom; }
    void SetZoom(const SChartRange& range);
    void ResetZoom();

    // Values on a logarithmic scale, remembered for the chart's kind.
    bool IsLogScale() const { return m_Settings.m_bLogY; }
    void SetLogScale(bool bLog);

    SChartSettings m_Settings;  // the page's switches, read at every paint
    SChartLayout m_Layout;      // the chart as the last resize or paint laid it out
    int m_nTopOffset = 0;

protected:
    // Draws the page into dc: nothing, a chart, or the high-values message.
    virtual void OnPaint(CDrawContext& dc) = 0;

    // Lays the chart out on ChartRect() with x from nXMin to nXMax and y from
    // 0 up to nYTop (on a logarithmic scale from 1 up to a power of ten), or
    // on the zoom's range, then paints it with series and the mark.
    void DrawChart(CDrawContext& dc, CChartNumber nXMin, CChartNumber nXMax, CChartNumber nYTop,
                   const SChartFrame& frame, const CChartSeries& series);
    // Shows the high-values message once for the computation nSerial, and
    // says in the plot, at every paint, why there is no chart.
    void WarnHighValues(CDrawContext& dc, unsigned nSerial);

    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void DrawMark(CDrawContext& dc) const;

    const QString m_strChartKind;
    std::optional<SChartRange> m_Zoom;
    SChartRange m_WholeRange;  // the range the zoom was made in
    std::int64_t m_nMarked = -1;
    bool m_bPicture = false;  // painting a picture, not the screen
    CHighValuesWarning m_HighValues;
    CDrawLog* m_pDrawLog = nullptr;
    QString m_strChartTitle;
};
