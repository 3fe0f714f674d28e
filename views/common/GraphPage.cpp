/*
 * Holds the chart state that a graph page shares with its tools: zoom, marked point, log scale,
 * layout and title. Subclasses paint in OnPaint and call DrawChart, which finds the whole value
 * range and drops the zoom and the mark when the data or the scale changed. It then lays out and
 * paints the chart and adds the mark on screen. PaintPicture reuses the same OnPaint for exports
 * by moving the painter and setting m_bPicture. The setters store state and ask for a repaint, and
 * the log scale is also saved per chart kind in the profile.
 */
#include "views/common/GraphPage.h"

#include "chart/LogScale.h"
#include "platform/shell/ProfileSettings.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

const QString CHARTS_SECTION = QStringLiteral("Charts");

QString LogScaleEntry(const QString& strChartKind)
{
    // Each chart kind has its own entry: kind K is stored as "K Logarithmic Scale".
    return strChartKind + QStringLiteral(" Logarithmic Scale");
}

constexpr int MARK_HALF_SIZE = 4;
constexpr COLORREF MARK_COLOR = RGB(255, 0, 0);

}  // namespace

CGraphPage::CGraphPage(int nTemplateId, const QString& strChartKind)
    : CTabPage(nTemplateId)
    , m_strChartKind(strChartKind)
{
    // Any stored non-zero value turns the log scale on. A missing entry reads as 0, which means
    // linear.
    m_Settings.m_bLogY = GetProfileInt(CHARTS_SECTION, LogScaleEntry(m_strChartKind), 0) != 0;
}

void CGraphPage::SetMarkedPoint(std::int64_t i)
{
    m_nMarked = i;
    // The mark is drawn only at paint time, so a repaint is needed to show it.
    update();
}

void CGraphPage::SetZoom(const SChartRange& range)
{
    m_Zoom = range;
    update();
}

void CGraphPage::ResetZoom()
{
    m_Zoom.reset();
    update();
}

void CGraphPage::SetLogScale(bool bLog)
{
    m_Settings.m_bLogY = bLog;
    WriteProfileInt(CHARTS_SECTION, LogScaleEntry(m_strChartKind), bLog ? 1 : 0);
    update();
}

CRect CGraphPage::ChartRect() const
{
    CRect rc = CRect::FromQRect(rect());
    // The chart begins m_nTopOffset pixels down, below any controls at the top of the page.
    rc.top += m_nTopOffset;
    return rc;
}

void CGraphPage::OnShowWindow(bool bShow)
{
    if (bShow)
        PlaceInTab();
}

// Lays the chart out on the whole page; each paint lays it out again on the
// chart's own part.
void CGraphPage::OnSize(int, int)
{
    m_Layout = LayoutChart(CRect::FromQRect(rect()), m_Layout.m_Range, m_Settings);
}

// The chart's picture covers only the chart's part of the page, so controls
// above it keep the page's own background.
void CGraphPage::paintEvent(QPaintEvent* pEvent)
{
    // Only the part of the damaged area inside the chart is painted. A repaint that lies wholly
    // above the chart does nothing.
    const QRect rcPaint = pEvent->rect() & ChartRect().ToQRect();
    if (rcPaint.isEmpty())
        return;
    QPainter painter(this);
    CDrawContext dc(painter, CRect::FromQRect(rcPaint));
    dc.SetDrawLog(m_pDrawLog);
    OnPaint(dc);
}

void CGraphPage::PaintPicture(QPainter& painter, bool bMemDraw, CDrawLog* pLog)
{
    const CRect rcChart = ChartRect();
    // Moving by the chart's top left puts the chart at the picture's origin, which matches an
    // image sized to ChartRect.
    painter.translate(-rcChart.left, -rcChart.top);
    CDrawContext dc(painter, rcChart);
    dc.SetDrawLog(pLog);
    // The screen's draw mode is swapped out for the paint and back afterwards, so an export does
    // not change how the screen draws.
    const bool bScreenMemDraw = std::exchange(m_Settings.m_bMemDraw, bMemDraw);
    // While m_bPicture is set, DrawChart leaves out the mark.
    m_bPicture = true;
    OnPaint(dc);
    m_bPicture = false;
    m_Settings.m_bMemDraw = bScreenMemDraw;
}

void CGraphPage::DrawChart(CDrawContext& dc, CChartNumber nXMin, CChartNumber nXMax, CChartNumber nYTop,
                           const SChartFrame& frame, const CChartSeries& series)
{
    // With the log scale the y range starts at 1, because a log axis cannot show 0, and its top
    // goes through PowerOfTenAtLeast.
    const SChartRange whole = m_Settings.m_bLogY ? SChartRange{nXMin, 1, nXMax, PowerOfTenAtLeast(nYTop)}
                                                 : SChartRange{nXMin, 0, nXMax, nYTop};
    // Other data (its title names the start number or range) or another
    // scale: the zoom and the mark belonged to the picture before.
    if (whole != m_WholeRange || frame.m_strTitle != m_strChartTitle) {
        m_Zoom.reset();
        m_nMarked = -1;
        m_WholeRange = whole;
    }
    // The zoom is used when set, else the whole range. The layout is kept for the readout and zoom
    // tools to use between paints.
    m_Layout = LayoutChart(ChartRect(), m_Zoom.value_or(whole), m_Settings);
    // The title is stored after the comparison, so the next paint compares against this one.
    m_strChartTitle = frame.m_strTitle;
    PaintChart(dc, m_Settings, m_Layout, frame, series);
    if (!m_bPicture)
        DrawMark(dc);
}

// A small square around the marked point, when it is inside the plot.
void CGraphPage::DrawMark(CDrawContext& dc) const
{
    // An index outside the current points, such as one left over from other data, draws nothing.
    if (m_nMarked < 0 || m_nMarked >= PointCount())
        return;
    const SChartValue value = PointAt(m_nMarked);
    const CPoint pt = CChartMapping(m_Layout).ToPixel(value.m_nX, value.m_nY);
    // A point outside the plot, as when zoomed in elsewhere, gets no mark.
    if (pt.x < m_Layout.m_nPlotLeft || pt.x > m_Layout.m_nPlotRight || pt.y < m_Layout.m_nPlotTop
        || pt.y > m_Layout.m_nPlotBottom)
        return;
    const CPen penOld = dc.SelectObject(CPen(PS_SOLID, 0, MARK_COLOR));
    const CBrush brushOld = dc.SelectObject(CBrush::Null());
    dc.Rectangle(pt.x - MARK_HALF_SIZE, pt.y - MARK_HALF_SIZE, pt.x + MARK_HALF_SIZE + 1, pt.y + MARK_HALF_SIZE + 1);
    // The old pen and brush are put back, leaving the context as OnPaint handed it over.
    dc.SelectObject(brushOld);
    dc.SelectObject(penOld);
}

void CGraphPage::WarnHighValues(CDrawContext& dc, unsigned nSerial)
{
    m_HighValues.WarnOnce(this, nSerial);
    // The layout is rebuilt on the chart area with its range kept, so that the note is placed
    // within the chart area.
    m_Layout = LayoutChart(ChartRect(), m_Layout.m_Range, m_Settings);
    PaintChartNote(dc, m_Settings, m_Layout, CHighValuesWarning::NoteText());
}
