/*
 * Draws the credits into an image of the control's own and copies that image to the screen on each
 * paint. The first paint fixes the area, sizes the image and starts the tick timer. Each tick may
 * start the next line, then shifts the image up by one row, widens the entering line's strip by
 * one pixel and redraws only the bottom row and that line. Picture lines take a separate path:
 * PreparePicture loads the bitmap into the shared memory context once, DrawPicture draws it on
 * each tick and ReleasePicture frees it. While a picture rises, no new line starts.
 */
#include "about/CreditsScroller.h"

#include "platform/drawing/ResourceBitmaps.h"
#include "res/resource.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr COLORREF AREA_COLOR = RGB(192, 192, 192);
constexpr int CREDITS_PITCH_AND_FAMILY = 6;

LOGFONT StyleFont(int nHeight, bool bItalic, bool bUnderline)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_THIN;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = CREDITS_PITCH_AND_FAMILY;
    lf.lfFaceName = "Arial";
    return lf;
}

// A picture line's text read as a decimal number, as the C library reads it.
int PictureNumber(const QString& strText)
{
    const QByteArray digits = strText.toLatin1();
    // strtol reads the leading digits and stops at the first other character, so "120 px" gives
    // 120 and an empty or non-numeric text gives 0; the mask keeps the low 16 bits.
    return static_cast<int>(std::strtol(digits.constData(), nullptr, 10) & 0xFFFF);
}

}  // namespace

CCreditsScroller::CCreditsScroller(QWidget* pParent)
    : QWidget(pParent)
{
    // clang-format off
    SetStyle(0, 21, RGB(255, 0, 0),     false, true);   // title
    SetStyle(1, 19, RGB(255, 255, 0),   false, false);  // heading
    SetStyle(2, 17, RGB(0, 255, 255),   false, false);  // sub-heading
    SetStyle(3, 15, RGB(255, 255, 255), false, false);  // body
    // clang-format on
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCreditsScroller::~CCreditsScroller()
{
    // The timer goes first, so no tick can reach a picture that is being released.
    StopScrolling();
    ReleasePicture();
}

void CCreditsScroller::SetStyle(int nStyle, int nHeight, COLORREF crColor, bool bItalic, bool bUnderline)
{
    m_styles[nStyle] = SStyle{nHeight, crColor, bItalic, bUnderline};
}

void CCreditsScroller::SetLine(int nIndex, const QString& strText, int nStyle)
{
    if (nIndex >= MAX_LINES)
        return;
    // Example: the About box sets indexes 0 to 21, so the count becomes 22 and the unset index 4
    // scrolls past as a blank line.
    m_lines[nIndex] = strText;
    m_lineStyles[nIndex] = nStyle;
    if (m_nLineCount < nIndex + 1)
        m_nLineCount = nIndex + 1;
}

// The first paint fixes the area, makes the picture, fills it grey and
// starts the ticks.
void CCreditsScroller::OnFirstPaint()
{
    m_rcArea = CRect::FromQRect(rect());
    // The image is made in whole device pixels, rounded up; for example, a ratio of 1.5 gives 2.
    // One widget row is then this many image rows, and ScrollArea relies on that. The area is
    // fixed here, so a later resize does not change the image.
    const int nRatio = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF())));
    m_imgArea = QImage(m_rcArea.Width() * nRatio, m_rcArea.Height() * nRatio, QImage::Format_RGB32);
    m_imgArea.setDevicePixelRatio(nRatio);
    m_nTimerId = startTimer(CREDITS_TIMER_MS);
    // m_bFirstPaint is still true here, which makes this pass create the memory context and fill
    // the whole area grey before the flag is cleared.
    DrawItem();
}

void CCreditsScroller::paintEvent(QPaintEvent* pEvent)
{
    if (m_bFirstPaint)
        OnFirstPaint();
    QPainter painter(this);
    const QRect rcPaint = pEvent->rect();
    if (m_imgArea.isNull()) {
        // An empty control gives a null image; it is only painted grey and never scrolls.
        painter.fillRect(rcPaint, ToQColor(AREA_COLOR));
        return;
    }
    const double dRatio = m_imgArea.devicePixelRatio();
    // The paint rectangle is in widget pixels, so it is scaled to pick the same region from the
    // higher-resolution image.
    const QRectF rcSource(rcPaint.x() * dRatio, rcPaint.y() * dRatio, rcPaint.width() * dRatio,
                          rcPaint.height() * dRatio);
    painter.drawImage(QRectF(rcPaint), m_imgArea, rcSource);
}

void CCreditsScroller::timerEvent(QTimerEvent* pEvent)
{
    if (m_nTimerId != 0 && pEvent->timerId() == m_nTimerId)
        OnTimer();
    QWidget::timerEvent(pEvent);
}

void CCreditsScroller::OnTimer()
{
    if (!m_bPictureActive) {
        const int t = m_nTickCounter++;
        if (t % m_nLineSpacing == 0)
            StartNextLine();
    }
    // The shift and the one-pixel taller text strip match: text drawn on the last tick and moved
    // up one row lands where this tick draws it again, so each pass adds only the newly exposed
    // bottom row.
    ScrollArea();
    ++m_nRisenPixels;
    DrawItem();
    update();
}

void CCreditsScroller::StartNextLine()
{
    m_nTickCounter = 1;
    m_strCurrentLine = m_lines[m_nNextLine];
    m_nCurrentStyle = m_lineStyles[m_nNextLine];
    ++m_nNextLine;
    if (m_nNextLine > m_nLineCount - 1)
        m_nNextLine = 0;
    m_nRisenPixels = 0;
}

// Moves the picture of the area up by one row; the bottom row is drawn anew.
void CCreditsScroller::ScrollArea()
{
    if (m_imgArea.isNull())
        return;
    const int nRows = static_cast<int>(m_imgArea.devicePixelRatio());
    const int nHeight = m_imgArea.height();
    if (nHeight <= nRows)
        return;
    const qsizetype nStride = m_imgArea.bytesPerLine();
    uchar* pBits = m_imgArea.bits();
    // The regions overlap, so memmove is needed. The bottom rows keep stale pixels until the grey
    // one-pixel strip in DrawItem covers them.
    std::memmove(pBits, pBits + nStride * nRows, static_cast<size_t>(nStride * (nHeight - nRows)));
}

void CCreditsScroller::StopScrolling()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CCreditsScroller::DrawItem()
{
    if (m_imgArea.isNull())
        return;
    QPainter painter(&m_imgArea);
    CDrawContext dc(painter);
    dc.SetDrawLog(m_pLog);
    DrawItem(dc);
}

void CCreditsScroller::DrawItem(CDrawContext& dc)
{
    if (m_bFirstPaint)
        m_dcMem.CreateCompatibleDC(dc);
    dc.SetBkMode(TRANSPARENT);

    CFont font;
    CFont fontOld;
    bool bFontSelected = false;
    if (!m_strCurrentLine.isEmpty()) {
        if (m_nCurrentStyle >= 0 && m_nCurrentStyle < STYLE_COUNT) {
            const SStyle& style = m_styles[m_nCurrentStyle];
            // Only a text line with a known style sets the spacing; empty lines and picture lines
            // keep the previous value.
            m_nLineSpacing = style.nHeight;
            if (font.CreateFontIndirect(StyleFont(style.nHeight, style.bItalic, style.bUnderline))) {
                dc.SetTextColor(style.crColor);
                fontOld = dc.SelectObject(font);
                bFontSelected = true;
            }
        } else if (m_nCurrentStyle == STYLE_PICTURE && !m_bPictureActive && !PreparePicture()) {
            return;
        }
    }

    const CBrush brush(AREA_COLOR);
    const CBrush brushOld = dc.SelectObject(brush);
    CRect rcWork = m_rcArea;
    // Only the bottom widget row is cleared on later passes, so text that has already risen stays
    // in the image.
    rcWork.top = rcWork.bottom - 1;
    if (m_bFirstPaint) {
        dc.FillRect(m_rcArea, brush);
        m_bFirstPaint = false;
    } else {
        dc.FillRect(rcWork, brush);
    }
    rcWork = m_rcArea;
    rcWork.top = rcWork.bottom - m_nRisenPixels;

    if (m_bPictureActive) {
        DrawPicture(dc);
    } else if (!m_strCurrentLine.isEmpty()) {
        // DT_NOPREFIX draws an ampersand as it stands instead of as an underline marker.
        dc.DrawText(m_strCurrentLine, rcWork, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SelectObject(brushOld);
    if (bFontSelected)
        dc.SelectObject(fontOld);
}

// A picture line that cannot be loaded stops the scrolling for good.
bool CCreditsScroller::PreparePicture()
{
    if (!LoadResourceBitmap(m_Picture, PictureNumber(m_strCurrentLine))) {
        StopScrolling();
        return false;
    }
    const CSize size = m_Picture.GetSize();
    m_nPictureWidth = size.cx;
    m_nPictureHeight = size.cy;
    // This centres the picture; for example, an area from 0 to 200 and a picture 60 wide give a
    // left edge of 200 - 100 - 30 = 70.
    m_nPictureLeft = m_rcArea.right - m_rcArea.Width() / 2 - m_nPictureWidth / 2;
    m_nPictureBase = m_rcArea.bottom;
    m_dcMem.SelectObject(&m_Picture);
    m_bPictureActive = true;
    return true;
}

// The top rows of the picture that have risen so far, taken from all but its
// last column and stretched to its width.
void CCreditsScroller::DrawPicture(CDrawContext& dc)
{
    dc.StretchBlt(m_nPictureLeft, m_nPictureBase - m_nRisenPixels, m_nPictureWidth, m_nRisenPixels, m_dcMem, 0, 0,
                  m_nPictureWidth - 1, m_nRisenPixels);
    // When the picture has risen past its height, it is freed and the line cleared, so nothing is
    // redrawn. The counter is set to 1 as in StartNextLine, so the next line follows one spacing
    // later.
    if (m_nRisenPixels > m_nPictureHeight) {
        ReleasePicture();
        m_nRisenPixels = 0;
        m_strCurrentLine.clear();
        m_nTickCounter = 1;
    }
}

void CCreditsScroller::ReleasePicture()
{
    m_dcMem.SelectObject(nullptr);
    m_Picture.DeleteObject();
    // Clearing the flag lets OnTimer count ticks toward the next line again.
    m_bPictureActive = false;
}
