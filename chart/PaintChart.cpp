#include "chart/PaintChart.h"

#include "chart/AlignedText.h"
#include "chart/ChartFont.h"
#include "chart/OffScreenPass.h"
#include "chart/TextSave.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int BORDER_WIDTH = 2;
constexpr int BORDER_INSET = 5;
constexpr int TITLE_INSET = 3;  // least room between a title and the picture's edge

// One scale: the plot edge it stands on, which way its ticks and values go
// (-1 left, 1 right or down) and their lengths and distance as divisors of
// the margin beside the edge.
struct SScaleSide {
    bool m_bVertical;
    int m_nEdge;
    int m_nDirection;
    int m_nMargin;
    int m_nMinorDivisor;
    int m_nMajorDivisor;
    int m_nLabelDivisor;
    ETextAlign m_nHAlign;
    ETextAlign m_nVAlign;
};

// Draws one paint's parts into a context, from the layout and settings.
class CChartPainter {
public:
    CChartPainter(CDrawContext& dc, const SChartSettings& settings, const SChartLayout& layout)
        : m_dc(dc)
        , m_Settings(settings)
        , m_Layout(layout)
    {}

    void DrawBackground();
    void DrawBorder(COLORREF crColor);
    void DrawTitles(const SChartFrame& frame);
    void DrawAxes();
    void DrawGrid();
    void DrawLegend(const QString& strText);
    void DrawNote(const QString& strNote);

private:
    std::optional<CFont> TextFont(ETextKind nKind, int nEscapement) const;
    int TitleY(bool bAtBottom) const;
    std::optional<CFont> FittingFont(const QString& strText, ETextKind nKind, int nWidth) const;
    void DrawTitleText(const QString& strText, ETextKind nKind, bool bAtBottom, bool bShadow);
    void DrawYTitle(const QString& strText, bool bOnRight);
    void DrawFrameRect(const CRect& rc);
    void DrawScale(const std::vector<SChartTick>& ticks, const SScaleSide& side);

    CDrawContext& m_dc;
    const SChartSettings& m_Settings;
    const SChartLayout& m_Layout;
};

// A point given along a scale and across it.
CPoint ScalePoint(const SScaleSide& side, int nAlong, int nAcross)
{
    return side.m_bVertical ? CPoint(nAcross, nAlong) : CPoint(nAlong, nAcross);
}

void CChartPainter::DrawBackground()
{
    const CBrush brushOld = m_dc.SelectObject(CBrush(m_Settings.m_crBackground));
    const CRect& rc = m_Layout.m_rcClient;
    m_dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    m_dc.SelectObject(brushOld);
}

std::optional<CFont> CChartPainter::TextFont(ETextKind nKind, int nEscapement) const
{
    return ChartFont(nKind, m_Layout.m_nFontHeights[nKind], nEscapement);
}

void CChartPainter::DrawBorder(COLORREF crColor)
{
    const CPen penOld = m_dc.SelectObject(CPen(PS_SOLID, BORDER_WIDTH, crColor));
    CRect rc = m_Layout.m_rcAxis;
    rc.DeflateRect(BORDER_INSET, BORDER_INSET);
    DrawFrameRect(rc);
    m_dc.SelectObject(penOld);
}

void CChartPainter::DrawFrameRect(const CRect& rc)
{
    m_dc.MoveTo(rc.left, rc.top);
    m_dc.LineTo(rc.left, rc.bottom);
    m_dc.LineTo(rc.right, rc.bottom);
    m_dc.LineTo(rc.right, rc.top);
    m_dc.LineTo(rc.left, rc.top);
}

// The axis title below, the vertical one beside and the title above the plot.
void CChartPainter::DrawTitles(const SChartFrame& frame)
{
    DrawTitleText(frame.m_strXTitle, AXIS_TITLE_TEXT, true, false);
    DrawYTitle(frame.m_strYTitle, m_Settings.m_bYTitleOnRight);
    DrawTitleText(frame.m_strTitle, TITLE_TEXT, false, true);
}

int CChartPainter::TitleY(bool bAtBottom) const
{
    const SChartLayout& l = m_Layout;
    if (bAtBottom)
        return l.m_rcAxis.bottom - (l.m_rcAxis.bottom - l.m_nPlotBottom) / 3;
    return (l.m_rcAxis.top + l.m_nPlotTop) / 2;
}

// The font of nKind in which strText fits nWidth pixels: the layout's, or
// as much smaller as it takes, so that a long title is never cut off.
std::optional<CFont> CChartPainter::FittingFont(const QString& strText, ETextKind nKind, int nWidth) const
{
    int nHeight = m_Layout.m_nFontHeights[nKind];
    std::optional<CFont> font = ChartFont(nKind, nHeight, 0);
    while (font && std::abs(nHeight) > 1) {
        const CFont fontOld = m_dc.SelectObject(*font);
        const int nTextWidth = m_dc.GetTextExtent(strText).cx;
        m_dc.SelectObject(fontOld);
        if (nTextWidth <= nWidth)
            break;
        const int nScaled = static_cast<int>(static_cast<int64_t>(nHeight) * nWidth / nTextWidth);
        nHeight = std::abs(nScaled) < std::abs(nHeight) ? nScaled : nHeight - (nHeight > 0 ? 1 : -1);
        if (nHeight == 0)
            nHeight = m_Layout.m_nFontHeights[nKind] > 0 ? 1 : -1;
        font = ChartFont(nKind, nHeight, 0);
    }
    return font;
}

// Centred over the plot, moved in to stay whole inside the picture; the
// shadow is black, one pixel lower.
void CChartPainter::DrawTitleText(const QString& strText, ETextKind nKind, bool bAtBottom, bool bShadow)
{
    const CRect& rc = m_Layout.m_rcClient;
    const int nRoom = std::max(1, rc.right - rc.left - 2 * TITLE_INSET);
    const std::optional<CFont> font = FittingFont(strText, nKind, nRoom);
    if (!font)
        return;
    const CTextSave save(m_dc, *font, m_Settings.m_crTitle);
    const int nWidth = m_dc.GetTextExtent(strText).cx;
    const int nCentre = (m_Layout.m_nPlotLeft + m_Layout.m_nPlotRight) / 2;
    const int nLeft = std::max(rc.left + TITLE_INSET, std::min(nCentre - nWidth / 2, rc.right - TITLE_INSET - nWidth));
    const CPoint pt(nLeft, TitleY(bAtBottom));
    if (bShadow) {
        m_dc.SetTextColor(RGB(0, 0, 0));
        DrawAlignedText(m_dc, CPoint(pt.x, pt.y + 1), 0, strText, ALIGN_NEAR, ALIGN_CENTRE);
        m_dc.SetTextColor(m_Settings.m_crTitle);
    }
    DrawAlignedText(m_dc, pt, 0, strText, ALIGN_NEAR, ALIGN_CENTRE);
}

// Runs up on the left, down on the right, a third of the margin out.
void CChartPainter::DrawYTitle(const QString& strText, bool bOnRight)
{
    const std::optional<CFont> font = TextFont(AXIS_TITLE_TEXT, bOnRight ? -900 : 900);
    if (!font)
        return;
    const CTextSave save(m_dc, *font, m_Settings.m_crTitle);
    const SChartLayout& l = m_Layout;
    const int y = (l.m_nPlotBottom + l.m_nPlotTop) / 2;
    if (bOnRight)
        DrawAlignedText(m_dc, CPoint(l.m_rcAxis.right - (l.m_rcAxis.right - l.m_nPlotRight) / 3, y), -90, strText,
                        ALIGN_CENTRE, ALIGN_CENTRE);
    else
        DrawAlignedText(m_dc, CPoint(l.m_rcAxis.left + (l.m_nPlotLeft - l.m_rcAxis.left) / 3, y), 90, strText,
                        ALIGN_CENTRE, ALIGN_CENTRE);
}

// The plot frame, then the bottom and left scales, and the right one unless
// the legend takes its place. Without the font no scale is drawn.
void CChartPainter::DrawAxes()
{
    const SChartLayout& l = m_Layout;
    const CPen penOld = m_dc.SelectObject(CPen(PS_SOLID, 0, m_Settings.m_crAxis));
    DrawFrameRect(CRect(l.m_nPlotLeft, l.m_nPlotTop, l.m_nPlotRight, l.m_nPlotBottom));
    if (const std::optional<CFont> font = TextFont(VALUE_TEXT, 0)) {
        const CTextSave save(m_dc, *font, m_Settings.m_crLabel);
        DrawScale(l.m_XTicks, {false, l.m_nPlotBottom, 1, l.m_nBottomMargin, 14, 7, 5, ALIGN_CENTRE, ALIGN_NEAR});
        DrawScale(l.m_YTicks, {true, l.m_nPlotLeft, -1, l.m_nLeftMargin, 20, 10, 6, ALIGN_FAR, ALIGN_CENTRE});
        if (!m_Settings.m_bLegend)
            DrawScale(l.m_YTicks, {true, l.m_nPlotRight, 1, l.m_nRightMargin, 20, 10, 6, ALIGN_NEAR, ALIGN_CENTRE});
    }
    m_dc.SelectObject(penOld);
}

// Major ticks are longer and carry the labels the layout kept; the two ends
// lie on the plot frame and get no tick line.
void CChartPainter::DrawScale(const std::vector<SChartTick>& ticks, const SScaleSide& side)
{
    const int nOutward = side.m_nEdge + side.m_nDirection * (side.m_nMargin / side.m_nLabelDivisor);
    for (size_t k = 0; k < ticks.size(); ++k) {
        const SChartTick& tick = ticks[k];
        int nTick = side.m_nEdge + side.m_nDirection * (side.m_nMargin / side.m_nMinorDivisor);
        if (!tick.m_strLabel.isEmpty())
            DrawAlignedText(m_dc, ScalePoint(side, tick.m_nPos, nOutward), 0, tick.m_strLabel, side.m_nHAlign,
                            side.m_nVAlign);
        if (tick.m_bMajor)
            nTick = side.m_nEdge + side.m_nDirection * (side.m_nMargin / side.m_nMajorDivisor);
        if (k == 0 || k + 1 == ticks.size())
            continue;
        const bool bOutwardFirst = side.m_nDirection < 0;
        m_dc.MoveTo(ScalePoint(side, tick.m_nPos, bOutwardFirst ? nTick : side.m_nEdge));
        m_dc.LineTo(ScalePoint(side, tick.m_nPos, bOutwardFirst ? side.m_nEdge : nTick));
    }
}

void CChartPainter::DrawGrid()
{
    const SChartLayout& l = m_Layout;
    const CPen penOld = m_dc.SelectObject(CPen(PS_DOT, 0, m_Settings.m_crGrid));
    for (int x : l.m_XGrid) {
        m_dc.MoveTo(x, l.m_nPlotTop + 1);
        m_dc.LineTo(x, l.m_nPlotBottom - 1);
    }
    for (int y : l.m_YGrid) {
        m_dc.MoveTo(l.m_nPlotLeft + 1, y);
        m_dc.LineTo(l.m_nPlotRight - 1, y);
    }
    m_dc.SelectObject(penOld);
}

// A piece of the series' line and its name, in the wide right margin, a
// text height and a half below the plot's top.
void CChartPainter::DrawLegend(const QString& strText)
{
    const std::optional<CFont> font = TextFont(VALUE_TEXT, 0);
    if (!font)
        return;
    const SChartLayout& l = m_Layout;
    const int nUnit = (l.m_rcAxis.right - l.m_nPlotRight) / 20 + 1;
    // The height is negative: the row goes downwards.
    const int y = l.m_nPlotTop - (l.m_nFontHeights[VALUE_TEXT] * 3) / 2;
    m_dc.MoveTo(l.m_nPlotRight + 2 * nUnit, y);
    m_dc.LineTo(l.m_nPlotRight + 6 * nUnit, y);
    const CTextSave save(m_dc, *font, m_Settings.m_crSeries);
    DrawAlignedText(m_dc, CPoint(l.m_nPlotRight + 7 * nUnit, y), 0, strText, ALIGN_NEAR, ALIGN_CENTRE);
}

void CChartPainter::DrawNote(const QString& strNote)
{
    const std::optional<CFont> font = TextFont(AXIS_TITLE_TEXT, 0);
    if (!font)
        return;
    const SChartLayout& l = m_Layout;
    const CTextSave save(m_dc, *font, m_Settings.m_crTitle);
    const CPoint pt((l.m_nPlotLeft + l.m_nPlotRight) / 2, (l.m_nPlotTop + l.m_nPlotBottom) / 2);
    DrawAlignedText(m_dc, pt, 0, strNote, ALIGN_CENTRE, ALIGN_CENTRE);
}

}  // namespace

void PaintChartNote(CDrawContext& dcTarget, const SChartSettings& settings, const SChartLayout& layout,
                    const QString& strNote)
{
    COffScreenPass pass(dcTarget, settings.m_bMemDraw);
    CChartPainter painter(pass.Dc(), settings, layout);
    painter.DrawBackground();
    painter.DrawNote(strNote);
    pass.CopyToTarget();
}

void PaintChart(CDrawContext& dcTarget, const SChartSettings& settings, const SChartLayout& layout,
                const SChartFrame& frame, const CChartSeries& series)
{
    COffScreenPass pass(dcTarget, settings.m_bMemDraw);
    CDrawContext& dc = pass.Dc();
    CChartPainter painter(dc, settings, layout);
    painter.DrawBackground();
    if (settings.m_bShowBorder)
        painter.DrawBorder(frame.m_crBorder);
    if (settings.m_bShowTitles)
        painter.DrawTitles(frame);
    painter.DrawAxes();
    if (settings.m_bShowGrid)
        painter.DrawGrid();
    const CPen penOld = dc.SelectObject(CPen(PS_SOLID, 0, settings.m_crSeries));
    if (series) {
        // A zoomed series runs beyond the plot; only its part inside shows.
        dc.SaveDC();
        dc.IntersectClipRect(
            CRect(layout.m_nPlotLeft, layout.m_nPlotTop, layout.m_nPlotRight + 1, layout.m_nPlotBottom + 1));
        series(dc, CChartMapping(layout));
        dc.RestoreDC();
    }
    if (settings.m_bLegend)
        painter.DrawLegend(frame.m_strLegend);
    dc.SelectObject(penOld);
    pass.CopyToTarget();
}
