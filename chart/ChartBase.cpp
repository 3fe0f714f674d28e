/*
 * CChartBase draws a chart's frame: SetRect turns the client rectangle and the four ratios into an
 * axis rectangle, margins, a plot rectangle and value-per-pixel scales, and every Draw method then
 * places titles, ticks, labels, grid lines and legend rows from those members. BeginDraw chooses
 * m_hDC (a memory bitmap the size of the target's clip box, or the target itself) and paints the
 * background; EndDraw copies the bitmap back and points m_hDC at m_dcNone again. Text shares
 * m_hFont, which CreateTextFont makes for one kind and the drawer deletes after use, and
 * m_nHAlign/m_nVAlign, which each drawer sets before DrawAlignedText. SetRatio, the value range
 * and m_bLegend must be set before SetRect, and drawing belongs between BeginDraw and EndDraw.
 */
#include "chart/ChartBase.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

// Coordinates beyond this are clamped: far outside any window, and safe to
// add margins to without overflow.
constexpr double PIXEL_LIMIT = 1 << 27;

// Smallest text size: font heights are "at most" this (negative) value.
constexpr int MIN_FONT_HEIGHT = -10;

// One entry per text kind, indexed by ETextKind in CreateTextFont, so the entries must follow that
// enum's order.
struct CTextFontKind {
    double dHeightFactor;  // times the smaller plot side gives the height
    int nWeight;
};
constexpr CTextFontKind TEXT_FONTS[] = {
    {-1.0 / 15, FW_BOLD},  // main title
    {-0.05, FW_BOLD},      // axis titles
    {-0.04, FW_MEDIUM},    // scale values, legend
};

// Value units per pixel; a side without pixels has no scale.
double ScaleOf(double dRange, int nPixels)
{
    // Example: a range of 1000 over 500 pixels gives 2 units per pixel; zero pixels gives 0
    // instead of a division by zero.
    return nPixels == 0 ? 0.0 : dRange / nPixels;
}

// The scale values are shown in single precision. Values beyond the float
// range become infinite rather than undefined.
double NarrowToFloat(double dValue)
{
    // Converting a finite double beyond FLT_MAX to float is undefined, so 1e39 becomes +infinity
    // here; NaN and infinities pass through the cast unchanged.
    if (std::isfinite(dValue) && std::fabs(dValue) > FLT_MAX)
        return std::copysign(std::numeric_limits<double>::infinity(), dValue);
    return static_cast<float>(dValue);
}

// Strips every trailing chTrailing in place, stopping at an empty string: "2.500" with '0' becomes
// "2.5".
void RemoveTrailing(char* pszText, char chTrailing)
{
    size_t nLength = std::strlen(pszText);
    while (nLength > 0 && pszText[nLength - 1] == chTrailing)
        pszText[--nLength] = '\0';
}

}  // namespace

// m_hDC is never null: it points at m_dcNone until BeginDraw chooses a target.
CChartBase::CChartBase() : m_hDC(&m_dcNone)
{
    m_LogFont.lfCharSet = ANSI_CHARSET;
    m_LogFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    m_LogFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_LogFont.lfQuality = PROOF_QUALITY;
    m_LogFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    m_LogFont.lfFaceName = "Ariel";
}

CChartBase::~CChartBase()
{
    // Frees a memory bitmap left selected when EndDraw never ran.
    ReleaseMemoryDraw();
}

int CChartBase::TruncPixel(double dValue)
{
    // Converting NaN or an out-of-range double to int is undefined, so NaN gives 0 and everything
    // else is clamped to ±2^27 first.
    if (std::isnan(dValue))
        return 0;
    return static_cast<int>(std::clamp(dValue, -PIXEL_LIMIT, PIXEL_LIMIT));
}

int CChartBase::StepPosition(int nStart, int nLength, int i, int n)
{
    // Point i of n equal steps from nStart: start 100, length 500, i 3, n 10 gives 250; callers
    // keep n above zero.
    return TruncPixel(static_cast<double>(nLength) * i / n + nStart);
}

// Fractions of the client rectangle; they take effect only at the next SetRect.
void CChartBase::SetRatio(double dXMinRatio, double dYMinRatio, double dXMaxRatio, double dYMaxRatio)
{
    m_dXMinRatio = dXMinRatio;
    m_dYMinRatio = dYMinRatio;
    m_dXMaxRatio = dXMaxRatio;
    m_dYMaxRatio = dYMaxRatio;
}

void CChartBase::SetRect(const CRect& rcClient)
{
    m_rcClient = rcClient;
    const double w = rcClient.Width();
    const double h = rcClient.Height();
    // Minimum ratios are measured from the left and top, maximum ratios from the same edges, so
    // client (0,0,900,600) with 0.1, 0.1, 0.9, 0.9 gives axis (90,60,810,540).
    m_rcAxis = CRect(TruncPixel(w * m_dXMinRatio + rcClient.left), TruncPixel(h * m_dYMinRatio + rcClient.top),
                     TruncPixel(rcClient.right - (1 - m_dXMaxRatio) * w),
                     TruncPixel(rcClient.bottom - (1 - m_dYMaxRatio) * h));
    const int nAxisHeight = m_rcAxis.Height();
    // Example: an axis 480 high and 720 wide gives bottom 80, top 48, left and right 90 each.
    m_nBottomMargin = nAxisHeight / 6;
    m_nTopMargin = nAxisHeight / 10;
    const int nAxisWidth = m_rcAxis.Width();
    m_nLeftMargin = nAxisWidth / 8;
    m_nRightMargin = nAxisWidth / 8;

    // The legend, when shown, takes a wider right margin.
    const int nRightInUse = m_bLegend ? (3 * m_nRightMargin) / 2 : m_nRightMargin;
    m_nPlotLeft = m_rcAxis.left + m_nLeftMargin;
    m_nPlotRight = m_rcAxis.right - nRightInUse;
    m_nPlotWidth = m_nPlotRight - m_nPlotLeft;
    // Uses the range held at this call, so a later change of m_dXMin or m_dXMax needs another
    // SetRect.
    m_dXScale = ScaleOf(m_dXMax - m_dXMin, m_nPlotWidth);

    m_nPlotTop = m_rcAxis.top + m_nTopMargin;
    m_nPlotBottom = m_rcAxis.bottom - m_nBottomMargin;
    m_nPlotHeight = m_nPlotBottom - m_nPlotTop;
    m_dYScale = ScaleOf(m_dYMax - m_dYMin, m_nPlotHeight);

    // Every text height is scaled from this smaller plot side.
    m_nMinDim = std::min(m_nPlotHeight, m_nPlotWidth);
}

void CChartBase::BeginDraw(CDrawContext& dcTarget)
{
    // Drops a bitmap left by an unfinished earlier pass before a new one is made.
    ReleaseMemoryDraw();
    // When memory drawing is off or its context or bitmap cannot be made, drawing goes straight to
    // the target.
    if (!m_bMemDraw || !BeginMemoryDraw(dcTarget))
        m_hDC = &dcTarget;
    DrawBackground();
}

bool CChartBase::BeginMemoryDraw(CDrawContext& dcTarget)
{
    // The bitmap covers only the clip box, not the whole client rectangle.
    m_rcClip = dcTarget.GetClipBox();
    auto pMemDC = std::make_unique<CMemoryDrawContext>();
    auto pBitmap = std::make_unique<CBitmap>();
    // On failure the unique_ptrs free what was made and no member changes, so m_pMemDC stays null
    // and EndDraw skips the copy.
    if (!pMemDC->CreateCompatibleDC(dcTarget)
        || !pBitmap->CreateCompatibleBitmap(dcTarget, m_rcClip.Width(), m_rcClip.Height()))
        return false;
    // The previous bitmap is kept so ReleaseMemoryDraw can select it back before this one is
    // freed.
    m_hOldBitmap = pMemDC->SelectObject(pBitmap.get());
    // Drawing keeps the target's coordinates.
    pMemDC->SetWindowOrg(m_rcClip.left, m_rcClip.top);
    m_hBitmap = std::move(pBitmap);
    m_pMemDC = std::move(pMemDC);
    m_hDC = m_pMemDC.get();
    return true;
}

void CChartBase::EndDraw(CDrawContext& dcTarget)
{
    if (m_pMemDC) {
        // The memory context's origin is the clip box's top-left, so the same coordinates serve on
        // both sides of the copy.
        dcTarget.BitBlt(m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height(), *m_pMemDC,
                        m_rcClip.left, m_rcClip.top);
        ReleaseMemoryDraw();
    }
    m_hDC = &m_dcNone;
}

void CChartBase::ReleaseMemoryDraw()
{
    if (!m_pMemDC)
        return;
    // The old bitmap must be selected back before the bitmap and its context are freed.
    m_pMemDC->SelectObject(m_hOldBitmap);
    m_hOldBitmap = nullptr;
    m_hBitmap.reset();
    m_pMemDC.reset();
    m_hDC = &m_dcNone;
}

void CChartBase::DrawBackground()
{
    // Fills the whole client rectangle with the background colour, outlined by whatever pen is
    // selected.
    const CBrush brushOld = m_hDC->SelectObject(CBrush(m_crBackground));
    m_hDC->Rectangle(m_rcClient.left, m_rcClient.top, m_rcClient.right, m_rcClient.bottom);
    m_hDC->SelectObject(brushOld);
}

bool CChartBase::CreateTextFont(ETextKind nKind, int nEscapement)
{
    const CTextFontKind& kind = TEXT_FONTS[nKind];
    // The factors are negative, so min keeps the taller font and never less than 10 units: a
    // smaller side of 300 gives -20, -15 and -12; a side of 150 gives value text -10, not -6.
    m_LogFont.lfHeight = std::min(TruncPixel(m_nMinDim * kind.dHeightFactor), MIN_FONT_HEIGHT);
    m_LogFont.lfWeight = kind.nWeight;
    // Escapement is in tenths of a degree: DrawYTitle passes 900 or -900 for a quarter turn.
    m_LogFont.lfEscapement = nEscapement;
    m_LogFont.lfOrientation = nEscapement;
    return m_hFont.CreateFontIndirect(m_LogFont);
}

// m_nHAlign and m_nVAlign (0 near, 1 centre, 2 far) pick the box point placed on (x, y); any other
// value places the bottom-left. Centred text 100 by 20 at angle 0 starts at (x-50, y-10); at 90
// degrees it starts at (x-10, y+50).
void CChartBase::DrawAlignedText(int x, int y, double dAngle, const QString& strText)
{
    const unsigned nOldAlign = m_hDC->SetTextAlign(TA_LEFT | TA_TOP);
    const CSize size = m_hDC->GetTextExtent(strText);
    const double cx = static_cast<std::uint16_t>(size.cx);
    const double cy = static_cast<std::uint16_t>(size.cy);
    const double dRadians = dAngle * std::numbers::pi / 180;
    const double c = std::cos(dRadians);
    const double s = std::sin(dRadians);
    // Fractions of the box's width and height from its top-left corner to
    // the point that is to land on (x, y).
    const bool bKnown = m_nHAlign >= 0 && m_nHAlign <= 2 && m_nVAlign >= 0 && m_nVAlign <= 2;
    const double fh = bKnown ? m_nHAlign * 0.5 : 0.0;
    const double fv = bKnown ? m_nVAlign * 0.5 : 1.0;
    m_hDC->TextOut(TruncPixel(x - fh * cx * c - fv * cy * s), TruncPixel(y + fh * cx * s - fv * cy * c), strText);
    m_hDC->SetTextAlign(nOldAlign);
}

int CChartBase::TitleY(bool bAtBottom) const
{
    // Example: axis bottom 540 and plot bottom 460 put a bottom title at 540 - 80/3 = 514.
    if (bAtBottom)
        return m_rcAxis.bottom - (m_rcAxis.bottom - m_nPlotBottom) / 3;
    return (m_rcAxis.top + m_nPlotTop) / 2;
}

void CChartBase::DrawTitleText(const QString& strText, bool bAtBottom, bool bShadow)
{
    const int nOldMode = m_hDC->SetBkMode(TRANSPARENT);
    const CFont fontOld = m_hDC->SelectObject(m_hFont);
    m_nHAlign = 1;
    m_nVAlign = 1;
    const int x = (m_nPlotLeft + m_nPlotRight) / 2;
    const int y = TitleY(bAtBottom);
    // The black copy one pixel lower is drawn first, so the coloured text lands over it as a
    // shadow.
    if (bShadow) {
        m_hDC->SetTextColor(RGB(0, 0, 0));
        DrawAlignedText(x, y + 1, 0, strText);
    }
    m_hDC->SetTextColor(m_crTitle);
    DrawAlignedText(x, y, 0, strText);
    m_hDC->SelectObject(fontOld);
    // Each title deletes its font; the next text creates its own from the current plot size.
    m_hFont.DeleteObject();
    m_hDC->SetBkMode(nOldMode);
}

void CChartBase::DrawTitle(const QString& strText, bool bAtBottom)
{
    if (CreateTextFont(TITLE_TEXT, 0))
        DrawTitleText(strText, bAtBottom, true);
}

void CChartBase::DrawXTitle(const QString& strText, bool bAtBottom)
{
    if (CreateTextFont(AXIS_TITLE_TEXT, 0))
        DrawTitleText(strText, bAtBottom, false);
}

void CChartBase::DrawYTitle(const QString& strText, bool bOnRight)
{
    // A right title reads downwards (-90 degrees), a left one upwards.
    if (!CreateTextFont(AXIS_TITLE_TEXT, bOnRight ? -900 : 900))
        return;
    const int nOldMode = m_hDC->SetBkMode(TRANSPARENT);
    const CFont fontOld = m_hDC->SelectObject(m_hFont);
    m_hDC->SetTextColor(m_crTitle);
    m_nHAlign = 1;
    m_nVAlign = 1;
    const int y = (m_nPlotBottom + m_nPlotTop) / 2;
    // Either title sits a third of its margin out from the axis rectangle's edge.
    if (bOnRight)
        DrawAlignedText(m_rcAxis.right - (m_rcAxis.right - m_nPlotRight) / 3, y, -90, strText);
    else
        DrawAlignedText(m_rcAxis.left + (m_nPlotLeft - m_rcAxis.left) / 3, y, 90, strText);
    m_hDC->SelectObject(fontOld);
    m_hFont.DeleteObject();
    m_hDC->SetBkMode(nOldMode);
}

void CChartBase::DrawBorder(COLORREF crColor, int nWidth)
{
    const CPen penOld = m_hDC->SelectObject(CPen(PS_SOLID, nWidth, crColor));
    CRect rc = m_rcAxis;
    // The border runs 5 pixels inside the axis rectangle.
    rc.DeflateRect(5, 5);
    DrawFrameRect(rc.left, rc.top, rc.right, rc.bottom);
    m_hDC->SelectObject(penOld);
}

// A closed outline in the current pen, starting and ending at the top-left.
void CChartBase::DrawFrameRect(int nLeft, int nTop, int nRight, int nBottom)
{
    m_hDC->MoveTo(nLeft, nTop);
    m_hDC->LineTo(nLeft, nBottom);
    m_hDC->LineTo(nRight, nBottom);
    m_hDC->LineTo(nRight, nTop);
    m_hDC->LineTo(nLeft, nTop);
}

void CChartBase::DrawAxes()
{
    const int nOldMode = m_hDC->SetBkMode(TRANSPARENT);
    const CPen penOld = m_hDC->SelectObject(CPen(PS_SOLID, 0, m_crAxis));
    DrawFrameRect(m_nPlotLeft, m_nPlotTop, m_nPlotRight, m_nPlotBottom);
    // Without the font, neither values nor tick marks are drawn.
    if (CreateTextFont(VALUE_TEXT, 0)) {
        const CFont fontOld = m_hDC->SelectObject(m_hFont);
        m_hDC->SetTextColor(m_crLabel);
        DrawAxisLabels();
        DrawRightTicks();
        m_hDC->SelectObject(fontOld);
        m_hFont.DeleteObject();
    }
    m_hDC->SelectObject(penOld);
    m_hDC->SetBkMode(nOldMode);
}

// X labels hang centred below their point; Y labels are right-aligned and vertically centred, to
// the left of the plot.
void CChartBase::DrawAxisLabels()
{
    m_nHAlign = 1;
    m_nVAlign = 0;
    DrawXTicks();
    m_nHAlign = 2;
    m_nVAlign = 1;
    DrawYTicks();
}

// Every n-th tick of a scale is major (labelled, longer), n being a tenth of
// the tick count; the two ends lie on the plot frame and get no tick line.
void CChartBase::DrawXTicks()
{
    const int n = m_nXTicks;
    if (n <= 0)
        return;
    // Example: 50 ticks label every fifth; fewer than 20 ticks label each one.
    const int nMajor = std::max(n / 10, 1);
    for (int i = 0; i <= n; ++i) {
        const int x = StepPosition(m_nPlotLeft, m_nPlotWidth, i, n);
        // Minor ticks reach a fourteenth of the bottom margin, major ones a seventh; labels stand
        // a fifth of it below the plot.
        int nTickEnd = m_nPlotBottom + m_nBottomMargin / 14;
        if (i % nMajor == 0) {
            const double dValue = (m_dXMax - m_dXMin) * i / n + m_dXMin;
            DrawAlignedText(x, m_nPlotBottom + m_nBottomMargin / 5, 0, FormatValue(m_nXPrecision, dValue));
            nTickEnd = m_nPlotBottom + m_nBottomMargin / 7;
        }
        if (i > 0 && i < n) {
            m_hDC->MoveTo(x, m_nPlotBottom);
            m_hDC->LineTo(x, nTickEnd);
        }
    }
}

void CChartBase::DrawYTicks()
{
    DrawValueScale(m_nPlotLeft, m_nLeftMargin, -1);
}

void CChartBase::DrawRightTicks()
{
    // With a legend the right margin holds the legend, so no right scale is drawn.
    if (m_bLegend)
        return;
    m_nHAlign = 0;
    m_nVAlign = 1;
    DrawValueScale(m_nPlotRight, m_nRightMargin, 1);
}

// The vertical scale on the plot edge nEdge, its values and ticks outside the
// plot in nDirection (-1 left, 1 right); the top is the maximum.
void CChartBase::DrawValueScale(int nEdge, int nMargin, int nDirection)
{
    const int n = m_nYTicks;
    if (n <= 0)
        return;
    const int nMajor = std::max(n / 10, 1);
    for (int i = 0; i <= n; ++i) {
        const int y = StepPosition(m_nPlotTop, m_nPlotHeight, i, n);
        // Minor ticks reach a twentieth of the margin, major ones a tenth, and labels sit a sixth
        // out.
        int nTick = nEdge + nDirection * (nMargin / 20);
        if (i % nMajor == 0) {
            // Rows count down from the top, so i = 0 shows m_dYMax and i = n shows m_dYMin.
            const double dValue = m_dYMax - (m_dYMax - m_dYMin) * i / n;
            DrawAlignedText(nEdge + nDirection * (nMargin / 6), y, 0, FormatValue(m_nYPrecision, dValue));
            nTick = nEdge + nDirection * (nMargin / 10);
        }
        if (i > 0 && i < n) {
            // Each tick runs from its lower x to its higher x, on whichever side of the edge it
            // lies.
            m_hDC->MoveTo(nDirection < 0 ? nTick : nEdge, y);
            m_hDC->LineTo(nDirection < 0 ? nEdge : nTick, y);
        }
    }
}

void CChartBase::DrawGrid()
{
    const CPen penOld = m_hDC->SelectObject(CPen(PS_DOT, 0, m_crGrid));
    // m_nXGrid cells give m_nXGrid - 1 interior dotted lines, inset one pixel from the frame; a
    // count of 0 or 1 draws none.
    for (int i = 1; i < m_nXGrid; ++i) {
        const int x = m_nPlotLeft + TruncPixel(static_cast<double>(m_nPlotRight - m_nPlotLeft) * i / m_nXGrid);
        m_hDC->MoveTo(x, m_nPlotTop + 1);
        m_hDC->LineTo(x, m_nPlotBottom - 1);
    }
    for (int i = 1; i < m_nYGrid; ++i) {
        const int y = m_nPlotTop + TruncPixel(static_cast<double>(m_nPlotBottom - m_nPlotTop) * i / m_nYGrid);
        m_hDC->MoveTo(m_nPlotLeft + 1, y);
        m_hDC->LineTo(m_nPlotRight - 1, y);
    }
    m_hDC->SelectObject(penOld);
}

void CChartBase::DrawLegend(COLORREF crColor, int nRow, const QString& strText)
{
    if (!CreateTextFont(VALUE_TEXT, 0))
        return;
    // The unit is a twentieth of the right margin plus one, so it is never zero: the sample line
    // runs from 2 to 6 units, the text starts at 7.
    const int nUnit = (m_rcAxis.right - m_nPlotRight) / 20 + 1;
    // The height is negative: rows go downwards, a text height and a half apart.
    const int y = m_nPlotTop - (m_LogFont.lfHeight * nRow * 3) / 2;
    m_hDC->MoveTo(m_nPlotRight + 2 * nUnit, y);
    m_hDC->LineTo(m_nPlotRight + 6 * nUnit, y);
    const int nOldMode = m_hDC->SetBkMode(TRANSPARENT);
    const CFont fontOld = m_hDC->SelectObject(m_hFont);
    m_hDC->SetTextColor(crColor);
    m_nHAlign = 0;
    m_nVAlign = 1;
    DrawAlignedText(m_nPlotRight + 7 * nUnit, y, 0, strText);
    m_hDC->SelectObject(fontOld);
    m_hFont.DeleteObject();
    m_hDC->SetBkMode(nOldMode);
}

QString CChartBase::FormatValue(int nPrecision, double dValue)
{
    const double dShown = NarrowToFloat(dValue);
    char szText[80];
    if (nPrecision == 0) {
        // Precision 0 prints the rounded value without decimals: 1234.6 gives "1235".
        std::snprintf(szText, sizeof szText, "%.f", dShown);
        return QString::fromLatin1(szText);
    }
    // Precisions 1 to 4 set the decimal count; any other value gives 5.
    const int nDecimals = nPrecision >= 1 && nPrecision <= 4 ? nPrecision : 5;
    std::snprintf(szText, sizeof szText, "%.*f", nDecimals, dShown);
    // Above about 1 the fixed text is read back and reprinted at 12 significant digits: 12.5 at
    // precision 3 gives "12.500", then "12.5".
    if (std::fabs(dShown) > 0.99999) {
        // Twelve significant digits, the shorter of fixed and exponential.
        const double dRead = std::strtod(szText, nullptr);
        std::snprintf(szText, sizeof szText, "%.12g", dRead);
        RemoveTrailing(szText, '.');
    } else if (std::fabs(dShown) < 1e-10) {
        return QStringLiteral("0");
    } else {
        RemoveTrailing(szText, '0');
    }
    return QString::fromLatin1(szText);
}
