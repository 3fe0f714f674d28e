/*
 * Holds LineTo points that share a pixel column and draws them as one vertical span once the
 * column ends; other moves and lines pass straight to the context.
 */
#include "chart/ColumnSpanPolyline.h"

#include <algorithm>

void CColumnSpanPolyline::StartColumn(const CPoint& pt)
{
    m_bOpen = true;
    m_nX = pt.x;
    m_nLastY = m_nMinY = m_nMaxY = pt.y;
    m_bVertical = false;
}

void CColumnSpanPolyline::MoveTo(const CPoint& pt)
{
    End();
    m_dc.MoveTo(pt);
    StartColumn(pt);
}

void CColumnSpanPolyline::LineTo(const CPoint& pt)
{
    if (m_bOpen && pt.x == m_nX) {
        m_nLastY = pt.y;
        m_nMinY = std::min(m_nMinY, pt.y);
        m_nMaxY = std::max(m_nMaxY, pt.y);
        m_bVertical = true;
        return;
    }
    End();
    m_dc.LineTo(pt);
    StartColumn(pt);
}

void CColumnSpanPolyline::End()
{
    // The pen ends on the column's last point, so the next LineTo starts where the plain polyline
    // would.
    if (m_bOpen && m_bVertical) {
        m_dc.MoveTo(m_nX, m_nMinY);
        m_dc.LineTo(m_nX, m_nMaxY);
        m_dc.MoveTo(m_nX, m_nLastY);
    }
    m_bOpen = false;
}
