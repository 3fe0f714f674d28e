// Draws a polyline of many points with a solid one-pixel pen, the points of
// one pixel column merged into a single vertical line from their lowest to
// their highest pixel. The picture is the one the plain polyline gives (the
// vertical pieces within a column cover exactly that span), but a series of
// 250000 points across a few hundred columns costs a few hundred lines.
#pragma once

#include "platform/drawing/DrawContext.h"

class CColumnSpanPolyline {
public:
    explicit CColumnSpanPolyline(CDrawContext& dc)
        : m_dc(dc)
    {}
    ~CColumnSpanPolyline() { End(); }
    CColumnSpanPolyline(const CColumnSpanPolyline&) = delete;
    CColumnSpanPolyline& operator=(const CColumnSpanPolyline&) = delete;

    // As the context's MoveTo and LineTo.
    void MoveTo(const CPoint& pt);
    void LineTo(const CPoint& pt);
    // Draws what is still held; the context's position is the last point.
    void End();

private:
    void StartColumn(const CPoint& pt);

    CDrawContext& m_dc;
    bool m_bOpen = false;  // a column is being gathered
    int m_nX = 0;
    int m_nLastY = 0;
    int m_nMinY = 0;
    int m_nMaxY = 0;
    bool m_bVertical = false;  // the column holds a line, not only its first point
};
