/*
 * Runs a graph page's point readout from an event filter. Pointer moves, leaving the page and the
 * Left/Right keys set a marked index on the page through SetMarkedPoint, and show that point's
 * PointText as a tooltip and as status bar text. The nearest point and the points in view come
 * from the chart helpers, through a callback that reads the page's points by index. An index of -1
 * means that nothing is marked.
 */
#include "views/common/ChartReadout.h"

#include "chart/NearestPoint.h"
#include "views/common/GraphPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolTip>

#include <algorithm>

namespace {

CSeriesPoint PointsOf(const CGraphPage& page)
{
    // The lambda holds page by reference, so it must not outlive the page.
    return [&page](std::int64_t i) { return page.PointAt(i); };
}

}  // namespace

CChartReadout::CChartReadout(CGraphPage& page)
    : QObject(&page)
    , m_Page(page)
{
    // Mouse tracking delivers moves with no button held, which the readout follows.
    m_Page.setMouseTracking(true);
    // Click focus lets a click on the chart give it the Left/Right keys.
    m_Page.setFocusPolicy(Qt::ClickFocus);
    m_Page.installEventFilter(this);
}

CChartReadout* CChartReadout::Install(CGraphPage& page)
{
    return new CChartReadout(page);
}

bool CChartReadout::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != &m_Page)
        return false;
    switch (pEvent->type()) {
    case QEvent::MouseMove: {
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // Moves with a button held are left alone, so the readout does not follow a drag.
        if (pMouse->buttons() == Qt::NoButton)
            OnMouseMove(pMouse->position().toPoint());
        // Returning false lets the page and its other filters still see every move.
        return false;
    }
    case QEvent::Leave:
        OnLeave();
        return false;
    case QEvent::KeyPress: {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey != Qt::Key_Left && nKey != Qt::Key_Right)
            return false;
        OnStep(nKey == Qt::Key_Left ? -1 : 1);
        // Arrow keys are consumed, so nothing else also acts on them.
        return true;
    }
    default:
        return false;
    }
}

void CChartReadout::OnMouseMove(const QPoint& pt)
{
    // Outside the chart area the index is -1, the same as finding no nearest point.
    const std::int64_t i
        = m_Page.ChartRect().ToQRect().contains(pt)
              ? NearestPoint(m_Page.m_Layout, m_Page.PointCount(), PointsOf(m_Page), CPoint(pt.x(), pt.y()))
              : -1;
    if (i < 0)
        OnLeave();
    else if (i != m_Page.MarkedPoint() || !QToolTip::isVisible())
        Show(i, pt);
}

void CChartReadout::OnStep(int nStep)
{
    const auto [nFirst, nLast] = ShownPoints(m_Page.m_Layout, m_Page.PointCount(), PointsOf(m_Page));
    // When nFirst > nLast, no point is in view.
    if (nFirst > nLast)
        return;
    const std::int64_t nMarked = m_Page.MarkedPoint();
    // Example: with points 10..20 in view and 20 marked, Right stays on 20. With nothing marked
    // (-1), either key goes to 10.
    const std::int64_t i = nMarked < nFirst || nMarked > nLast ? nFirst : std::clamp(nMarked + nStep, nFirst, nLast);
    const SChartValue value = m_Page.PointAt(i);
    // A key gives no pointer position, so the tooltip goes at the point's own pixel.
    const CPoint pt = CChartMapping(m_Page.m_Layout).ToPixel(value.m_nX, value.m_nY);
    Show(i, QPoint(pt.x, pt.y));
}

void CChartReadout::OnLeave()
{
    // With nothing marked there is nothing to clear, so repeated leave events do no work.
    if (m_Page.MarkedPoint() < 0)
        return;
    m_Page.SetMarkedPoint(-1);
    QToolTip::hideText();
    ShowStatus(QString());
}

// The tooltip goes beside ptTip (page coordinates) as tooltips go beside
// the pointer, so it never lies under it.
void CChartReadout::Show(std::int64_t i, const QPoint& ptTip)
{
    m_Page.SetMarkedPoint(i);
    const QString strText = m_Page.PointText(i);
    QToolTip::showText(m_Page.mapToGlobal(ptTip), strText, &m_Page);
    ShowStatus(strText);
}

// The frame's status bar shows the text as it shows a menu item's prompt;
// an empty text brings back its idle message.
void CChartReadout::ShowStatus(const QString& strText)
{
    QStatusTipEvent tip(strText);
    QCoreApplication::sendEvent(&m_Page, &tip);
}
