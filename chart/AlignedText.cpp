#include "chart/AlignedText.h"

#include "chart/ChartLayout.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

bool IsKnown(ETextAlign nAlign)
{
    return nAlign >= ALIGN_NEAR && nAlign <= ALIGN_FAR;
}

// Fraction of the box's side from its near edge to the aligned point.
double FractionOf(ETextAlign nAlign)
{
    return static_cast<int>(nAlign) * 0.5;
}

}  // namespace

void DrawAlignedText(CDrawContext& dc, CPoint pt, double dAngle, const QString& strText, ETextAlign nHAlign,
                     ETextAlign nVAlign)
{
    const unsigned nOldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const CSize size = dc.GetTextExtent(strText);
    const double cx = static_cast<std::uint16_t>(size.cx);
    const double cy = static_cast<std::uint16_t>(size.cy);
    const double dRadians = dAngle * std::numbers::pi / 180;
    const double c = std::cos(dRadians);
    const double s = std::sin(dRadians);
    // Fractions of the box's width and height from its top-left corner to
    // the point that is to land on pt.
    const bool bKnown = IsKnown(nHAlign) && IsKnown(nVAlign);
    const double fh = bKnown ? FractionOf(nHAlign) : 0.0;
    const double fv = bKnown ? FractionOf(nVAlign) : 1.0;
    dc.TextOut(TruncPixel(pt.x - fh * cx * c - fv * cy * s), TruncPixel(pt.y + fh * cx * s - fv * cy * c), strText);
    dc.SetTextAlign(nOldAlign);
}
