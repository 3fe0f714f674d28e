/*
 * Draws the "Paths Graph" page: for each start number of the view's computed range, either its
 * path length or its maximum, as one line on a linear chart. Two radio buttons write the mode into
 * the view and repaint. Each paint is clipped to the chart area below the buttons, then OnPaint
 * checks the statistics, sizes the axes, draws the frame, the series and the optional legend
 * between BeginDraw and EndDraw. The pen is selected for the series and put back before EndDraw.
 */
#include "chart/PathGraphPage.h"

#include "chart/ChartFrame.h"
#include "chart/ColumnSpanPolyline.h"
#include "chart/NiceAxis.h"
#include "engine/PathStatistics.h"
#include "res/resource.h"
#include "views/TessalinePathView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

namespace {

constexpr int LENGTH_MODE = 0;
constexpr int MAXIMUM_MODE = 1;
constexpr int TOP_OFFSET = 30;
constexpr COLORREF LINE_COLOR = RGB(0, 0, 255);

// A maximum of 10^18 or more has no 64-bit value to plot.
bool HasUnplottableMaximum(const CPathStatistics& statistics)
{
    const CWideNumber& maximum = statistics.RecordMaximum();
    return maximum.m_Mid != 0 || maximum.m_High != 0;
}

} // namespace

CPathGraphPage::CPathGraphPage()
    : CTabPage(IDD_PATH_GRAPH_PAGE)
    , m_crBackground(m_Chart.m_crBackground)
{
    // A placeholder range until the first paint sets the real one from the statistics.
    m_Chart.SetRange(0, 0, 100, 100);
    m_Chart.m_bMemDraw = m_bMemDraw;
    m_Chart.m_bLegend = m_bLegend;
    m_Chart.m_crBackground = m_crBackground;
}

bool CPathGraphPage::OnInitDialog()
{
    m_nTopOffset = TOP_OFFSET;
    connect(GetDlgItemAs<QRadioButton>(IDC_LENGTH_EDIT), &QRadioButton::clicked, this,
            &CPathGraphPage::OnLengthMode);
    connect(GetDlgItemAs<QRadioButton>(IDC_MAXIMUM_EDIT), &QRadioButton::clicked, this,
            &CPathGraphPage::OnMaximumMode);
    return true;
}

void CPathGraphPage::OnLengthMode()
{
    SetGraphMode(LENGTH_MODE);
}

void CPathGraphPage::OnMaximumMode()
{
    SetGraphMode(MAXIMUM_MODE);
}

void CPathGraphPage::SetGraphMode(int nMode)
{
    // The mode lives on the view, so it survives the page; update() makes the next paint use it.
    m_pView->m_nGraphMode = nMode;
    update();
}

void CPathGraphPage::OnSize(int, int)
{
    // Covers the whole page; OnPaint narrows it to ChartRect on every paint.
    m_Chart.SetRect(CRect::FromQRect(rect()));
}

void CPathGraphPage::OnShowWindow(bool bShow)
{
    if (bShow)
        PlaceInTab();
}

CRect CPathGraphPage::ChartRect() const
{
    CRect rc = CRect::FromQRect(rect());
    // Leaves TOP_OFFSET pixels at the top for the radio buttons.
    rc.top += m_nTopOffset;
    return rc;
}

// The chart's picture covers only the chart's part of the page, so the
// radio buttons keep the page's own background.
void CPathGraphPage::paintEvent(QPaintEvent* pEvent)
{
    // Only the part of the damaged area inside the chart is painted; an update that touches only
    // the buttons paints nothing.
    const QRect rcPaint = pEvent->rect() & ChartRect().ToQRect();
    if (rcPaint.isEmpty())
        return;
    QPainter painter(this);
    CDrawContext dc(painter, CRect::FromQRect(rcPaint));
    dc.SetDrawLog(m_pDrawLog);
    OnPaint(dc);
}

void CPathGraphPage::OnPaint(CDrawContext& dc)
{
    const CPathStatistics& statistics = m_pView->m_Statistics;
    if (!statistics.IsComputed())
        return;
    const bool bMaxima = m_pView->m_nGraphMode == MAXIMUM_MODE;
    // In maximum mode, a record of 10^18 or more shows the high-values warning instead, once per
    // computation serial, and draws no chart.
    if (bMaxima && HasUnplottableMaximum(statistics)) {
        m_HighValues.WarnOnce(this, m_pView->ComputationSerial());
        return;
    }
    const CRect rc = ChartRect();
    m_Chart.SetRect(rc);
    m_Chart.BeginDraw(dc);
    // The y scale follows the plotted maximum in maximum mode and the longest path in length mode.
    const int64_t nScale = bMaxima ? statistics.PlottedMaximum() : statistics.MaximumLength();
    // Up to 5 * 10^15 the table's rule; above, its extension up to 10^18.
    const int64_t nTop = NiceScaleMaximum(nScale);
    // x runs from First to Last, so start 10 through 15 spans 10..15; y runs from 0 to the rounded
    // top.
    m_Chart.SetRange(static_cast<double>(statistics.First()), 0, static_cast<double>(statistics.Last()),
                     static_cast<double>(nTop));
    m_Chart.SetRatio(0, 0, 1, 1);
    const QString title = (bMaxima ? QStringLiteral("Paths Maximum: %1 to %2 ")
                                   : QStringLiteral("Paths Length: %1 to %2 "))
                              .arg(statistics.First())
                              .arg(statistics.Last());
    DrawChartFrame(m_Chart, rc, bMaxima ? RGB(255, 0, 0) : RGB(0, 0, 0), title, QStringLiteral("Number"),
                   m_bShowBorder, m_bShowTitles, m_bShowGrid);
    // The series is drawn with this pen; the old one goes back at the end, before EndDraw.
    const CPen penOld = m_Chart.m_hDC->SelectObject(CPen(PS_SOLID, 0, LINE_COLOR));
    DrawSeries(statistics, bMaxima);
    if (m_bLegend)
        m_Chart.DrawLegend(LINE_COLOR, 1, QStringLiteral("Tessaline"));
    m_Chart.m_hDC->SelectObject(penOld);
    m_Chart.EndDraw(dc);
}

// One line from the chart's origin through the entries 1 .. Last - First.
void CPathGraphPage::DrawSeries(const CPathStatistics& statistics, bool bMaxima)
{
    CColumnSpanPolyline line(*m_Chart.m_hDC);
    CPoint pt;
    m_Chart.ToPixel(pt, 0, 0);
    line.MoveTo(pt);
    // Entries are indexed from the start, so First 10 and Last 15 give i = 1..5.
    const int64_t nEnd = statistics.Last() - statistics.First();
    for (int64_t i = 1; i <= nEnd; ++i) {
        // Only the low limb is plotted; in maximum mode OnPaint has already turned away a record
        // maximum with a middle or high limb.
        const int64_t nValue = bMaxima ? statistics.MaximumAt(i).m_Low : statistics.LengthAt(i);
        m_Chart.ToPixel(pt, statistics.StartAt(i), nValue);
        line.LineTo(pt);
    }
}
