/*
 * Maps device-context calls onto a QPainter. Attach saves the painter's state and pushes the held
 * pen, brush, background and window origin onto it, and the destructor restores that state. Font
 * and text colour reach the painter only inside each text call. Each primitive first appends a
 * CDrawRecord when a log is set and draws only when a painter is attached, so a context without a
 * painter still logs. Styled lines and lines under a cut are trimmed with the Liang–Barsky test in
 * ClipSegment.
 */
#include "platform/drawing/DrawContext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

// Offset of the alignment's reference point from the text box's left edge.
double HorizontalOffset(unsigned nAlign, int nWidth)
{
    // TA_CENTER (6) includes TA_RIGHT's bit (2), so the mask yields 0, 2 or 6; TA_RIGHT |
    // TA_BASELINE (26) gives 2, the right edge.
    switch (nAlign & TA_CENTER) {
    case TA_CENTER:
        return nWidth / 2.0;
    case TA_RIGHT:
        return nWidth;
    default:
        return 0;
    }
}

// Offset of the alignment's reference point from the text box's top edge.
double VerticalOffset(unsigned nAlign, const QFontMetrics& fm)
{
    // TA_BASELINE (24) includes TA_BOTTOM's bit (8), so the mask yields 0, 8 or 24; the baseline
    // lies one ascent below the top.
    switch (nAlign & TA_BASELINE) {
    case TA_BASELINE:
        return fm.ascent();
    case TA_BOTTOM:
        return fm.height();
    default:
        return 0;
    }
}

// DT_CENTER wins when both horizontal flags are set; vertical placement is honoured only with
// DT_SINGLELINE, and ampersands mark mnemonics unless DT_NOPREFIX is given.
int ToQtTextFlags(unsigned nFormat)
{
    int nFlags = Qt::AlignLeft;
    if (nFormat & DT_CENTER)
        nFlags = Qt::AlignHCenter;
    else if (nFormat & DT_RIGHT)
        nFlags = Qt::AlignRight;
    if (nFormat & DT_SINGLELINE) {
        nFlags |= Qt::TextSingleLine;
        if (nFormat & DT_VCENTER)
            nFlags |= Qt::AlignVCenter;
        else if (nFormat & DT_BOTTOM)
            nFlags |= Qt::AlignBottom;
        else
            nFlags |= Qt::AlignTop;
    } else {
        nFlags |= Qt::AlignTop;
    }
    if (nFormat & DT_WORDBREAK)
        nFlags |= Qt::TextWordWrap;
    if (!(nFormat & DT_NOPREFIX))
        nFlags |= Qt::TextShowMnemonic;
    return nFlags;
}

// Part [t0, t1] of the segment p + t * d (0 <= t <= 1) inside rc; false when
// none of it is.
bool ClipSegment(const CRect& rc, double px, double py, double dx, double dy, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {px - rc.left, rc.right - px, py - rc.top, rc.bottom - py};
    // Each (p, q) pair is one edge, q being the start's distance inside it, and the bounds are
    // inclusive. A segment parallel to an edge (p == 0) is rejected if it starts outside;
    // otherwise an entering edge (p < 0) raises t0 and a leaving one lowers t1. Example: rc (0, 0,
    // 10, 10) and a start of (-5, 5) with d (20, 0) give t0 = 0.25 and t1 = 0.75, so x runs 0 to
    // 10.
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The part [t0, t1] of the line from (x1, y1) to (x2, y2) inside rc.
struct SLinePart {
    double m_dT0 = 0;
    double m_dT1 = 1;
};

std::optional<SLinePart> LinePartInside(const CRect& rc, int x1, int y1, int x2, int y2)
{
    SLinePart part;
    if (!ClipSegment(rc, x1, y1, x2 - x1, y2 - y1, part.m_dT0, part.m_dT1))
        return std::nullopt;
    return part;
}

// Without clipping, the device size in logical pixels: a 200 by 100 image at ratio 2 gives 100 by
// 50.
CRect DeviceRect(const QPainter& painter)
{
    if (painter.hasClipping())
        return CRect::FromQRect(painter.clipBoundingRect().toAlignedRect());
    const QPaintDevice* pDevice = painter.device();
    const double dRatio = pDevice->devicePixelRatioF();
    return CRect(0, 0, qRound(pDevice->width() / dRatio), qRound(pDevice->height() / dRatio));
}

}  // namespace

CDrawContext::CDrawContext() = default;

CDrawContext::CDrawContext(QPainter& painter)
{
    // With an inactive painter m_pPainter stays null, so the context only logs.
    if (!painter.isActive())
        return;
    m_rcDevice = DeviceRect(painter);
    m_dPixelRatio = painter.device()->devicePixelRatioF();
    Attach(&painter);
}

CDrawContext::CDrawContext(QPainter& painter, const CRect& rcClip)
{
    if (!painter.isActive())
        return;
    m_rcDevice = rcClip;
    m_dPixelRatio = painter.device()->devicePixelRatioF();
    Attach(&painter);
}

CDrawContext::~CDrawContext()
{
    // Detaching restores the state Attach saved, handing the painter back as it came.
    Attach(nullptr);
}

void CDrawContext::Attach(QPainter* pPainter)
{
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->restore();
    m_pPainter = pPainter && pPainter->isActive() ? pPainter : nullptr;
    if (!m_pPainter)
        return;
    m_pPainter->save();
    // Read after the save, so the window origin is composed onto the caller's own transform
    // instead of replacing it.
    m_BaseTransform = m_pPainter->worldTransform();
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->setPen(m_Pen.ToQPen());
    m_pPainter->setBrush(m_Brush.ToQBrush());
    m_pPainter->setBackground(ToQColor(m_crBk));
    m_pPainter->setBackgroundMode(m_nBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    ApplyTransform();
}

const QImage* CDrawContext::GetSourceImage() const
{
    if (!m_pPainter || m_pPainter->device()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(m_pPainter->device());
}

void CDrawContext::ApplyTransform()
{
    // The origin's translation comes first: with origin (100, 50), logical (100, 50) lands where
    // the base transform puts (0, 0).
    m_pPainter->setWorldTransform(QTransform::fromTranslate(-m_ptOrigin.x, -m_ptOrigin.y) * m_BaseTransform);
}

void CDrawContext::Record(CDrawRecord::EKind nKind, int x1, int y1, int x2, int y2, COLORREF crColor,
                          const QString& strText)
{
    // A snapshot of the selected pen, brush, font and text state; callers call this only when
    // m_pLog is set.
    CDrawRecord record;
    record.m_nKind = nKind;
    record.m_nX1 = x1;
    record.m_nY1 = y1;
    record.m_nX2 = x2;
    record.m_nY2 = y2;
    record.m_strText = strText;
    record.m_crColor = crColor;
    record.m_crBrush = m_Brush.m_crColor;
    record.m_nPenStyle = m_Pen.m_nStyle;
    record.m_nPenWidth = m_Pen.m_nWidth;
    record.m_nFontHeight = m_Font.GetLogFont().lfHeight;
    record.m_nFontWeight = m_Font.GetLogFont().lfWeight;
    record.m_nEscapement = m_Font.GetLogFont().lfEscapement;
    record.m_nTextAlign = m_nTextAlign;
    record.m_nBkMode = m_nBkMode;
    m_pLog->push_back(record);
}

QFont CDrawContext::CurrentQFont() const
{
    return m_Font.IsCreated() ? m_Font.GetQFont() : QFont();
}

CPen CDrawContext::SelectObject(const CPen& pen)
{
    const CPen penOld = m_Pen;
    m_Pen = pen;
    if (m_pPainter)
        m_pPainter->setPen(pen.ToQPen());
    return penOld;
}

CBrush CDrawContext::SelectObject(const CBrush& brush)
{
    const CBrush brushOld = m_Brush;
    m_Brush = brush;
    if (m_pPainter)
        m_pPainter->setBrush(brush.ToQBrush());
    return brushOld;
}

CFont CDrawContext::SelectObject(const CFont& font)
{
    const CFont fontOld = m_Font;
    // The font is not set on the painter here; TextOut and DrawText fetch it through CurrentQFont
    // on each call.
    m_Font = font;
    return fontOld;
}

COLORREF CDrawContext::SetTextColor(COLORREF crColor)
{
    const COLORREF crOld = m_crText;
    m_crText = crColor;
    return crOld;
}

COLORREF CDrawContext::SetBkColor(COLORREF crColor)
{
    const COLORREF crOld = m_crBk;
    m_crBk = crColor;
    if (m_pPainter)
        m_pPainter->setBackground(ToQColor(crColor));
    return crOld;
}

int CDrawContext::SetBkMode(int nMode)
{
    const int nOld = m_nBkMode;
    m_nBkMode = nMode;
    if (m_pPainter)
        m_pPainter->setBackgroundMode(nMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    return nOld;
}

unsigned CDrawContext::SetTextAlign(unsigned nFlags)
{
    const unsigned nOld = m_nTextAlign;
    m_nTextAlign = nFlags;
    return nOld;
}

CPoint CDrawContext::SetWindowOrg(int x, int y)
{
    const CPoint ptOld = m_ptOrigin;
    m_ptOrigin = CPoint(x, y);
    if (m_pPainter)
        ApplyTransform();
    return ptOld;
}

CRect CDrawContext::GetClipBox() const
{
    // Moving the device box by the origin gives logical coordinates: device (0, 0, 200, 100) with
    // origin (50, 20) gives (50, 20, 250, 120).
    CRect rc = m_rcDevice;
    rc.OffsetRect(m_ptOrigin.x, m_ptOrigin.y);
    return rc;
}

void CDrawContext::SaveDC()
{
    m_SavedCuts.push_back(m_rcCut);
    if (m_pPainter)
        m_pPainter->save();
}

void CDrawContext::IntersectClipRect(const CRect& rc)
{
    // A second cut narrows the first: (0, 0, 10, 10) then (5, 5, 20, 20) leaves (5, 5, 10, 10).
    m_rcCut = m_rcCut ? CRect::FromQRect(m_rcCut->ToQRect() & rc.ToQRect()) : rc;
    if (m_pPainter)
        m_pPainter->setClipRect(rc.ToQRect(), Qt::IntersectClip);
}

// The painter's pen and brush go back to this context's own.
void CDrawContext::RestoreDC()
{
    if (!m_SavedCuts.empty()) {
        m_rcCut = m_SavedCuts.back();
        m_SavedCuts.pop_back();
    }
    if (!m_pPainter)
        return;
    m_pPainter->restore();
    m_pPainter->setPen(m_Pen.ToQPen());
    m_pPainter->setBrush(m_Brush.ToQBrush());
    // The painter's restore brings back the origin of the SaveDC time, so the current one is
    // applied again.
    ApplyTransform();
}

CPoint CDrawContext::MoveTo(int x, int y)
{
    const CPoint ptOld = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    return ptOld;
}

void CDrawContext::LineTo(int x, int y)
{
    if (m_pLog)
        Record(CDrawRecord::LINE, m_ptCurrent.x, m_ptCurrent.y, x, y, m_Pen.m_crColor);
    if (m_pPainter) {
        if (m_Pen.IsStyled())
            DrawStyledLine(m_ptCurrent.x, m_ptCurrent.y, x, y);
        else if (m_rcCut)
            DrawCutLine(m_ptCurrent.x, m_ptCurrent.y, x, y);
        else
            m_pPainter->drawLine(m_ptCurrent.x, m_ptCurrent.y, x, y);
    }
    m_ptCurrent = CPoint(x, y);
}

// The part of the line inside the cut rectangle (its last pixels included),
// its ends on whole pixels as every line's are; a line wholly inside is
// drawn as it is.
void CDrawContext::DrawCutLine(int x1, int y1, int x2, int y2)
{
    // The cut's right and bottom are exclusive while ClipSegment's bounds are inclusive, so cut
    // (0, 0, 10, 10) keeps x up to 9.
    const CRect rcPixels(m_rcCut->left, m_rcCut->top, m_rcCut->right - 1, m_rcCut->bottom - 1);
    const std::optional<SLinePart> part = LinePartInside(rcPixels, x1, y1, x2, y2);
    if (!part)
        return;
    // A part of exactly [0, 1] means no edge trimmed the line, so it keeps its own end points.
    if (part->m_dT0 == 0 && part->m_dT1 == 1) {
        m_pPainter->drawLine(x1, y1, x2, y2);
        return;
    }
    // Example: (-5, 5) to (15, 5) under cut (0, 0, 10, 10) gives t0 = 0.25 and t1 = 0.7, so the
    // line runs from (0, 5) to (9, 5).
    const auto at = [&](double t) { return QPoint(qRound(x1 + t * (x2 - x1)), qRound(y1 + t * (y2 - y1))); };
    m_pPainter->drawLine(at(part->m_dT0), at(part->m_dT1));
}

// Qt starts a dash pattern afresh where a line enters the device, so a line
// that begins outside a partial repaint would shift its dots. The line is
// cut to the clip box here, the pattern offset by the length cut off.
void CDrawContext::DrawStyledLine(int x1, int y1, int x2, int y2)
{
    CRect rcClip = GetClipBox();
    // A negative deflate grows the box by two pixels each way, so the cut ends lie outside the
    // visible part.
    rcClip.DeflateRect(-2, -2);
    const std::optional<SLinePart> part = LinePartInside(rcClip, x1, y1, x2, y2);
    if (!part)
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double t0 = part->m_dT0;
    const double t1 = part->m_dT1;
    // Example: (0, 0) to (30, 10) has 30 steps, each moving (1, 1/3).
    const double dSteps = std::max(std::abs(dx), std::abs(dy));  // pattern runs per pixel step
    // Only whole steps are skipped. Example: (-102, 5) to (98, 5) against a box grown to start at
    // -2 gives t0 = 0.5 and 200 steps, so 100 are skipped and drawing starts at x = -2.
    const double dSkip = std::floor(t0 * dSteps);
    const double dEnd = t1 * dSteps;
    const double ux = dSteps == 0 ? 0 : dx / dSteps;
    const double uy = dSteps == 0 ? 0 : dy / dSteps;
    QPen pen = m_pPainter->pen();
    // The offset advances the pattern by the skipped steps, so dashes fall where the uncut line
    // would have them.
    pen.setDashOffset(dSkip);
    m_pPainter->setPen(pen);
    m_pPainter->drawLine(QPointF(x1 + dSkip * ux, y1 + dSkip * uy), QPointF(x1 + dEnd * ux, y1 + dEnd * uy));
    // The selected pen goes back, so later lines start their pattern at offset zero.
    m_pPainter->setPen(m_Pen.ToQPen());
}

// Logged with the given edges even when empty; the outline uses the selected pen, the inside the
// selected brush. Example: (0, 0, 10, 5) becomes QRect(0, 0, 9, 4), covering x 0 to 9.
void CDrawContext::Rectangle(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_pLog)
        Record(CDrawRecord::RECTANGLE, nLeft, nTop, nRight, nBottom, m_Pen.m_crColor);
    // A one-pixel outline of QRect(x, y, w, h) covers x .. x + w inclusive.
    if (m_pPainter && nRight > nLeft && nBottom > nTop)
        m_pPainter->drawRect(QRect(nLeft, nTop, nRight - nLeft - 1, nBottom - nTop - 1));
}

void CDrawContext::FillRect(const CRect& rc, const CBrush& brush)
{
    if (brush.m_bNull)
        return;
    if (m_pLog)
        Record(CDrawRecord::FILL, rc.left, rc.top, rc.right, rc.bottom, brush.m_crColor);
    if (m_pPainter && !rc.IsRectEmpty())
        m_pPainter->fillRect(rc.ToQRect(), ToQColor(brush.m_crColor));
}

void CDrawContext::DrawFrameControl(const CRect& rc, unsigned nType, unsigned nState)
{
    // Only push buttons are handled; any other type or state is neither logged nor drawn.
    if (nType != DFC_BUTTON || !(nState & DFCS_BUTTONPUSH))
        return;
    if (m_pLog)
        Record(CDrawRecord::FRAME_CONTROL, rc.left, rc.top, rc.right, rc.bottom, 0);
    if (!m_pPainter || rc.IsRectEmpty())
        return;
    const QPalette palette = QApplication::palette();
    const QBrush fill = palette.button();
    qDrawWinButton(m_pPainter, rc.ToQRect(), palette, false, &fill);
}

void CDrawContext::TextOut(int x, int y, const QString& strText)
{
    if (!m_pLog && !m_pPainter)
        return;
    const QFont font = CurrentQFont();
    const QFontMetrics fm(font);
    const int nWidth = fm.horizontalAdvance(strText);
    if (m_pLog)
        Record(CDrawRecord::TEXT, x, y, x + nWidth, y + fm.height(), m_crText, strText);
    if (!m_pPainter)
        return;
    // The box is shifted so the alignment's reference point lies at the translated origin.
    // Example: TA_RIGHT | TA_BASELINE with width 40 and ascent 10 puts the box at (-40, -10) and
    // the baseline at y = 0.
    const double dLeft = -HorizontalOffset(m_nTextAlign, nWidth);
    const double dTop = -VerticalOffset(m_nTextAlign, fm);
    m_pPainter->save();
    m_pPainter->translate(x, y);
    // Escapement turns counter-clockwise; Qt's rotation turns clockwise.
    m_pPainter->rotate(-m_Font.GetLogFont().lfEscapement / 10.0);
    // The background is filled as a box in the rotated frame, so it turns with the text; the
    // painter's own background mode is then switched off.
    if (m_nBkMode == OPAQUE)
        m_pPainter->fillRect(QRectF(dLeft, dTop, nWidth, fm.height()), ToQColor(m_crBk));
    m_pPainter->setBackgroundMode(Qt::TransparentMode);
    m_pPainter->setFont(font);
    m_pPainter->setPen(ToQColor(m_crText));
    m_pPainter->drawText(QPointF(dLeft, dTop + fm.ascent()), strText);
    m_pPainter->restore();
}

CSize CDrawContext::GetTextExtent(const QString& strText) const
{
    const QFontMetrics fm(CurrentQFont());
    return CSize(fm.horizontalAdvance(strText), fm.height());
}

CTextMetrics CDrawContext::GetTextMetrics() const
{
    const QFontMetrics fm(CurrentQFont());
    CTextMetrics tm;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmExternalLeading = fm.leading();
    tm.tmAveCharWidth = fm.averageCharWidth();
    return tm;
}

int CDrawContext::DrawText(const QString& strText, CRect& rc, unsigned nFormat)
{
    const QFont font = CurrentQFont();
    const int nFlags = ToQtTextFlags(nFormat);
    const QRect rcBound = QFontMetrics(font).boundingRect(rc.ToQRect(), nFlags, strText);
    // Measuring changes only right and bottom and neither logs nor draws: rc at (10, 10) with a 50
    // by 16 bound ends at (60, 26).
    if (nFormat & DT_CALCRECT) {
        rc.right = rc.left + rcBound.width();
        rc.bottom = rc.top + rcBound.height();
        return rcBound.height();
    }
    if (m_pLog)
        Record(CDrawRecord::DRAWTEXT, rc.left, rc.top, rc.right, rc.bottom, m_crText, strText);
    if (!m_pPainter)
        return rcBound.height();
    m_pPainter->save();
    if (!(nFormat & DT_NOCLIP))
        m_pPainter->setClipRect(rc.ToQRect(), Qt::IntersectClip);
    if (m_nBkMode == OPAQUE)
        m_pPainter->fillRect(rcBound, ToQColor(m_crBk));
    m_pPainter->setBackgroundMode(Qt::TransparentMode);
    m_pPainter->setFont(font);
    m_pPainter->setPen(ToQColor(m_crText));
    m_pPainter->drawText(rc.ToQRect(), nFlags, strText);
    m_pPainter->restore();
    return rcBound.height();
}

bool CDrawContext::BitBlt(int x, int y, int nWidth, int nHeight, const CDrawContext& src, int xSrc, int ySrc)
{
    return StretchBlt(x, y, nWidth, nHeight, src, xSrc, ySrc, nWidth, nHeight);
}

bool CDrawContext::StretchBlt(int x, int y, int nWidth, int nHeight, const CDrawContext& src, int xSrc, int ySrc,
                              int nSrcWidth, int nSrcHeight)
{
    const QImage* pImage = src.GetSourceImage();
    // Without a source image nothing is logged; a destination without a painter still logs and
    // returns true.
    if (!pImage)
        return false;
    if (m_pLog)
        Record(CDrawRecord::BLIT, x, y, x + nWidth, y + nHeight, 0);
    if (!m_pPainter)
        return true;
    const double dRatio = pImage->devicePixelRatio();
    // Subtracting the source's origin gives image coordinates, and the ratio turns them into
    // pixels: origin (100, 0), xSrc 110 and ratio 2 give x = 20.
    const QRectF rcSource((xSrc - src.m_ptOrigin.x) * dRatio, (ySrc - src.m_ptOrigin.y) * dRatio, nSrcWidth * dRatio,
                          nSrcHeight * dRatio);
    m_pPainter->drawImage(QRectF(x, y, nWidth, nHeight), *pImage, rcSource);
    return true;
}

// A bitmap the size and pixel ratio of what dc draws on; it lives here, beside
// the context it is made for, so the drawing objects need not know the context.
bool CBitmap::CreateCompatibleBitmap(const CDrawContext& dc, int nWidth, int nHeight)
{
    DeleteObject();
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    const double dRatio = dc.GetPixelRatio();
    // The pixel size is rounded up: width 101 at ratio 1.5 needs 152 pixels.
    QImage image(static_cast<int>(std::ceil(nWidth * dRatio)), static_cast<int>(std::ceil(nHeight * dRatio)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(dRatio);
    image.fill(Qt::black);  // a new bitmap holds no picture yet
    m_Image = image;
    return true;
}
