#include "views/GraphPage.h"

#include "chart/ChartFrame.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr COLORREF LINE_COLOR = RGB(0, 0, 255);

} // namespace

CGraphPage::CGraphPage(int nTemplateId)
    : CTabPage(nTemplateId)
    , m_crBackground(m_Chart.m_crBackground)
{
    m_Chart.SetRange(0, 0, 100, 100);
    m_Chart.m_bMemDraw = m_bMemDraw;
    m_Chart.m_bLegend = m_bLegend;
    m_Chart.m_crBackground = m_crBackground;
}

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
    m_Chart.SetRect(CRect::FromQRect(rect()));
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

void CGraphPage::BeginChart(CDrawContext& dc, double dXMin, double dXMax, int64_t nYTop, COLORREF crBorder,
                            const QString& title, const QString& xTitle)
{
    const CRect rc = ChartRect();
    m_Chart.SetRect(rc);
    m_Chart.BeginDraw(dc);
    m_Chart.SetRange(dXMin, 0, dXMax, static_cast<double>(nYTop));
    m_Chart.SetRatio(0, 0, 1, 1);
    DrawChartFrame(m_Chart, rc, crBorder, title, xTitle, m_bShowBorder, m_bShowTitles, m_bShowGrid);
    m_PenOld = m_Chart.m_hDC->SelectObject(CPen(PS_SOLID, 0, LINE_COLOR));
}

void CGraphPage::EndChart(CDrawContext& dc)
{
    if (m_bLegend)
        m_Chart.DrawLegend(LINE_COLOR, 1, QStringLiteral("Tessaline"));
    m_Chart.m_hDC->SelectObject(m_PenOld);
    m_Chart.EndDraw(dc);
}
