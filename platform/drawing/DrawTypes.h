// Colours, points, sizes and rectangles as the drawing code uses them.
//
// Rectangles keep the Windows convention: right and bottom are exclusive, so
// Width() is right - left exactly. QRect's right() is inclusive; convert only
// through FromQRect / ToQRect, which keep the arithmetic exact.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

// A colour as 0x00BBGGRR, the layout the program's colour constants assume.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF cr)
{
    return static_cast<int>(cr & 0xFF);
}
constexpr int GetGValue(COLORREF cr)
{
    return static_cast<int>((cr >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF cr)
{
    return static_cast<int>((cr >> 16) & 0xFF);
}

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int nX, int nY)
        : x(nX)
        , y(nY)
    {}
    explicit CPoint(const QPoint& pt)
        : x(pt.x())
        , y(pt.y())
    {}
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int nCX, int nCY)
        : cx(nCX)
        , cy(nCY)
    {}
    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive

    constexpr CRect() = default;
    constexpr CRect(int nLeft, int nTop, int nRight, int nBottom)
        : left(nLeft)
        , top(nTop)
        , right(nRight)
        , bottom(nBottom)
    {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(const CPoint& pt) const
    {
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }
    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void DeflateRect(int dx, int dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }

    static CRect FromQRect(const QRect& rc) { return CRect(rc.x(), rc.y(), rc.x() + rc.width(), rc.y() + rc.height()); }
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
