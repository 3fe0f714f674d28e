/*
 * Lets the user zoom a graph page by dragging. An event filter on the page runs a press, drag and
 * release cycle that shows a rubber band. On release, ZoomRange gives the value range the band
 * covers. m_bDragging links the steps, because moves and releases are taken only while it is set.
 * A double click or Escape returns to the whole picture through ResetZoom.
 */
#include "views/common/ChartZoomDrag.h"

#include "chart/ChartZoom.h"
#include "views/common/GraphPage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>

CChartZoomDrag::CChartZoomDrag(CGraphPage& page)
    : QObject(&page)
    , m_Page(page)
    , m_pBand(new QRubberBand(QRubberBand::Rectangle, &page))
{
    m_Page.installEventFilter(this);
}

CChartZoomDrag* CChartZoomDrag::Install(CGraphPage& page)
{
    return new CChartZoomDrag(page);
}

bool CChartZoomDrag::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != &m_Page)
        return false;
    // Cast only once the type says it is a mouse event.
    const auto mouse = [pEvent]() { return static_cast<const QMouseEvent*>(pEvent); };
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        if (mouse()->button() != Qt::LeftButton)
            return false;
        OnPress(mouse()->position().toPoint());
        // The press is consumed only when it starts a drag, so other presses still reach the page.
        return m_bDragging;
    case QEvent::MouseMove:
        if (!m_bDragging)
            return false;
        OnDrag(mouse()->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse()->button() != Qt::LeftButton || !m_bDragging)
            return false;
        OnRelease(mouse()->position().toPoint());
        return true;
    case QEvent::MouseButtonDblClick:
        if (mouse()->button() != Qt::LeftButton)
            return false;
        m_Page.ResetZoom();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() != Qt::Key_Escape)
            return false;
        OnEscape();
        return true;
    default:
        return false;
    }
}

void CChartZoomDrag::OnPress(const QPoint& pt)
{
    // No drag starts on a chart without points or outside the chart area.
    m_bDragging = m_Page.PointCount() > 0 && m_Page.ChartRect().ToQRect().contains(pt);
    if (!m_bDragging)
        return;
    m_ptFrom = pt;
    // The band starts empty at the press point.
    m_pBand->setGeometry(QRect(pt, QSize()));
    m_pBand->show();
}

void CChartZoomDrag::OnDrag(const QPoint& pt)
{
    // normalized() keeps the band valid when the drag goes up or to the left of the start.
    m_pBand->setGeometry(QRect(m_ptFrom, pt).normalized());
}

void CChartZoomDrag::OnRelease(const QPoint& pt)
{
    m_bDragging = false;
    m_pBand->hide();
    const auto zoom = ZoomRange(m_Page.m_Layout, CPoint(m_ptFrom.x(), m_ptFrom.y()), CPoint(pt.x(), pt.y()));
    // When ZoomRange gives no range, the zoom stays as it was.
    if (zoom)
        m_Page.SetZoom(*zoom);
}

void CChartZoomDrag::OnEscape()
{
    // The first Escape only cancels a drag. A second Escape resets the zoom.
    if (m_bDragging) {
        m_bDragging = false;
        m_pBand->hide();
        return;
    }
    m_Page.ResetZoom();
}
