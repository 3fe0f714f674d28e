#include "views/common/GraphPage.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

CGraphPage::CGraphPage(int nTemplateId)
    : CTabPage(nTemplateId)
{}

CRect CGraphPage::ChartRect() const
{
    CRect rc = CRect::FromQRect(rect());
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
    painter.translate(-rcChart.left, -rcChart.top);
    CDrawContext dc(painter, rcChart);
    dc.SetDrawLog(pLog);
    const bool bScreenMemDraw = std::exchange(m_Settings.m_bMemDraw, bMemDraw);
    OnPaint(dc);
    m_Settings.m_bMemDraw = bScreenMemDraw;
}

void CGraphPage::DrawChart(CDrawContext& dc, int64_t nXMin, int64_t nXMax, int64_t nYTop, const SChartFrame& frame,
                           const CChartSeries& series)
{
    m_Layout = LayoutChart(ChartRect(), {nXMin, 0, nXMax, nYTop}, m_Settings);
    m_strChartTitle = frame.m_strTitle;
    PaintChart(dc, m_Settings, m_Layout, frame, series);
}

void CGraphPage::WarnHighValues(CDrawContext& dc, unsigned nSerial)
{
    m_HighValues.WarnOnce(this, nSerial);
    m_Layout = LayoutChart(ChartRect(), m_Layout.m_Range, m_Settings);
    PaintChartNote(dc, m_Settings, m_Layout, CHighValuesWarning::NoteText());
}
