/*
 * Charts one computed sequence as a line, step index along x and value along y, read from the view
 * at each paint. Paint opens a draw context on the damaged area and OnPaint either returns, shows
 * the high-values warning, or draws the chart over the whole page through DrawSequence, with the
 * line pen selected only while the line and legend are drawn.
 */
#include "chart/SingleGraphPage.h"

#include "chart/ChartFrame.h"
#include "chart/NiceAxis.h"
#include "engine/SingleSequence.h"
#include "res/resource.h"
#include "views/TessalineSingleView.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr COLORREF BORDER_COLOR = RGB(255, 0, 0);
constexpr COLORREF LINE_COLOR = RGB(0, 0, 255);

// Values of 10^18 and more have a middle or high limb: not charted.
bool HasHighValues(const CSingleSequence& sequence)
{
    return sequence.Max().m_Mid > 0 || sequence.Max().m_High > 0;
}

} // namespace

CSingleGraphPage::CSingleGraphPage()
    : CTabPage(IDD_SINGLE_GRAPH_PAGE)
    , m_crBackground(m_Chart.m_crBackground)
{
    // A placeholder range until the first paint sets the real one from the sequence.
    m_Chart.SetRange(0, 0, 100, 100);
    m_Chart.m_bMemDraw = m_bMemDraw;
    m_Chart.m_bLegend = m_bLegend;
    m_Chart.m_crBackground = m_crBackground;
}

void CSingleGraphPage::OnShowWindow(bool bShow)
{
    if (bShow)
        PlaceInTab();
}

void CSingleGraphPage::OnSize(int, int)
{
    m_Chart.SetRect(CRect::FromQRect(rect()));
}

void CSingleGraphPage::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    CDrawContext dc(painter, CRect::FromQRect(pEvent->rect()));
    dc.SetDrawLog(m_pDrawLog);
    OnPaint(dc);
}

void CSingleGraphPage::OnPaint(CDrawContext& dc)
{
    // No view or no computed sequence leaves the page unpainted.
    if (m_pView == nullptr || !m_pView->m_Sequence.IsComputed())
        return;
    const CSingleSequence& sequence = m_pView->m_Sequence;
    // A maximum of 10^18 or more shows the warning, once per sequence serial, and no chart.
    if (HasHighValues(sequence)) {
        m_HighValues.WarnOnce(this, m_pView->SequenceSerial());
        return;
    }
    DrawSequence(sequence, dc);
}

void CSingleGraphPage::DrawSequence(const CSingleSequence& sequence, CDrawContext& dc)
{
    const CRect rc = CRect::FromQRect(rect());
    m_Chart.SetRect(rc);
    m_Chart.BeginDraw(dc);
    // Maxima beyond the nice-maximum table, up to 10^18, get the table's
    // further entries.
    const auto nTop = NiceScaleMaximum(sequence.Max().m_Low);
    // The x axis reaches a rounded-up step count, so the line may end before the right edge.
    const auto nRight = NiceAxisMaximum(sequence.Count());
    m_Chart.SetRange(0, 0, static_cast<double>(nRight), static_cast<double>(nTop));
    m_Chart.SetRatio(0, 0, 1, 1);
    const QString title = QStringLiteral("Sequence starting by %1 ").arg(sequence.Start());
    DrawChartFrame(m_Chart, rc, BORDER_COLOR, title, QStringLiteral("Sequence Step Index"), m_bShowBorder,
                   m_bShowTitles, m_bShowGrid);
    // Restored before EndDraw so the chart's context keeps its own pen.
    const CPen penOld = m_Chart.m_hDC->SelectObject(CPen(PS_SOLID, 0, LINE_COLOR));
    DrawSequenceLine(sequence);
    if (m_bLegend)
        m_Chart.DrawLegend(LINE_COLOR, 1, QStringLiteral("Tessaline"));
    m_Chart.m_hDC->SelectObject(penOld);
    m_Chart.EndDraw(dc);
}

// From the origin through (i, value i) for every later step, up to the final 1.
void CSingleGraphPage::DrawSequenceLine(const CSingleSequence& sequence)
{
    CPoint pt;
    m_Chart.ToPixel(pt, 0, 0);
    // Drawn straight on the chart's context, one segment per step.
    m_Chart.m_hDC->MoveTo(pt);
    const auto values = sequence.LowLimbs();
    // Step 0 is the origin already moved to; steps 1 to Count - 1 follow.
    for (int32_t i = 1; i < sequence.Count(); ++i) {
        m_Chart.ToPixel(pt, i, values[i]);
        m_Chart.m_hDC->LineTo(pt);
    }
}
