// CDrawContext: the drawing surface the program paints through.
//
// It wraps a QPainter with the state and operations of a Windows device
// context: selected pen, brush and font, text colour, background colour and
// mode, text alignment, current position and window origin. A page paints
// like this:
//
//     QPainter painter(this);
//     CDrawContext dc(painter, CRect::FromQRect(event->rect()));
//     CPen pen(PS_SOLID, 0, RGB(0, 0, 255));
//     const CPen penOld = dc.SelectObject(pen);
//     dc.MoveTo(0, 0);
//     dc.LineTo(10, 10);
//     dc.SelectObject(penOld);
//
// A context without an active painter draws nothing; every call is still
// safe. An optional draw log records each primitive for tests.
#pragma once

#include "platform/drawing/DrawObjects.h"
#include "platform/drawing/DrawTypes.h"

#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

class QPainter;
class QImage;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment of TextOut: one horizontal and one vertical flag.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// Format flags of DrawText.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;  // single lines only
constexpr unsigned DT_BOTTOM = 0x0008;   // single lines only
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// DrawFrameControl: the raised face of a push button.
constexpr unsigned DFC_BUTTON = 4;
constexpr unsigned DFCS_BUTTONPUSH = 0x0010;

struct CTextMetrics {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
};

// One drawn primitive. Coordinates are logical (before the window origin).
struct CDrawRecord {
    enum EKind { LINE, RECTANGLE, FILL, TEXT, DRAWTEXT, BLIT, FRAME_CONTROL };

    EKind m_nKind = LINE;
    // LINE: from (x1, y1) to (x2, y2). TEXT: the text's unrotated box at its
    // output point, (x1, y1) being the point TextOut was given. Others: the
    // rectangle drawn, filled or copied to.
    int m_nX1 = 0;
    int m_nY1 = 0;
    int m_nX2 = 0;
    int m_nY2 = 0;
    QString m_strText;
    COLORREF m_crColor = 0;  // pen colour (lines, outlines), brush colour (fills) or text colour
    COLORREF m_crBrush = 0;  // inside of a rectangle
    int m_nPenStyle = PS_SOLID;
    int m_nPenWidth = 0;
    int m_nFontHeight = 0;  // lfHeight of the selected font (texts)
    int m_nFontWeight = 0;
    int m_nEscapement = 0;
    unsigned m_nTextAlign = 0;
    int m_nBkMode = OPAQUE;
};

using CDrawLog = std::vector<CDrawRecord>;

class CDrawContext {
public:
    CDrawContext();  // draws nothing
    // The clip box is the painter's clipping, else its whole device.
    explicit CDrawContext(QPainter& painter);
    // The clip box is the part being repainted (a paint event's rectangle).
    CDrawContext(QPainter& painter, const CRect& rcClip);
    ~CDrawContext();
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    bool IsDrawing() const { return m_pPainter != nullptr; }
    double GetPixelRatio() const { return m_dPixelRatio; }

    // Each Select returns the object it displaces, to be selected back.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nMode);
    unsigned SetTextAlign(unsigned nFlags);
    unsigned GetTextAlign() const { return m_nTextAlign; }

    // Logical point (x, y) shows at the device's top-left corner.
    CPoint SetWindowOrg(int x, int y);
    CRect GetClipBox() const;
    // Cuts what is drawn from now on to rc as well, until RestoreDC gives
    // back the clipping (and the rest of the state) of the last SaveDC.
    // Lines are also cut geometrically, for devices that keep no clipping
    // (vector pictures).
    void SaveDC();
    void IntersectClipRect(const CRect& rc);
    void RestoreDC();

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const CPoint& pt) { return MoveTo(pt.x, pt.y); }
    void LineTo(int x, int y);
    void LineTo(const CPoint& pt) { LineTo(pt.x, pt.y); }
    // Outline with the pen, inside with the brush; right and bottom exclusive.
    void Rectangle(int nLeft, int nTop, int nRight, int nBottom);
    void FillRect(const CRect& rc, const CBrush& brush);
    void FillSolidRect(const CRect& rc, COLORREF crColor) { FillRect(rc, CBrush(crColor)); }
    void DrawFrameControl(const CRect& rc, unsigned nType, unsigned nState);

    // Text at (x, y) by the text alignment, rotated by the font's escapement.
    void TextOut(int x, int y, const QString& strText);
    // Width and height of the unrotated text in the selected font.
    CSize GetTextExtent(const QString& strText) const;
    CTextMetrics GetTextMetrics() const;
    // Returns the text's height; with DT_CALCRECT only measures, setting the
    // rectangle's right and bottom.
    int DrawText(const QString& strText, CRect& rc, unsigned nFormat);

    // Plain copies of a rectangle of src (in src's logical coordinates).
    // The source must draw into a picture (a memory context, or a painter on
    // a QImage). Return false when there is nothing to copy from.
    bool BitBlt(int x, int y, int nWidth, int nHeight, const CDrawContext& src, int xSrc, int ySrc);
    bool StretchBlt(int x, int y, int nWidth, int nHeight, const CDrawContext& src, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight);

    void SetDrawLog(CDrawLog* pLog) { m_pLog = pLog; }
    CDrawLog* GetDrawLog() const { return m_pLog; }

protected:
    // Starts drawing through painter (null: stop), applying the held state.
    void Attach(QPainter* pPainter);
    // Picture this context draws into, if it is an image.
    const QImage* GetSourceImage() const;
    void SetPixelRatio(double dRatio) { m_dPixelRatio = dRatio; }
    CRect m_rcDevice;  // clip box in device coordinates

private:
    void ApplyTransform();
    void Record(CDrawRecord::EKind nKind, int x1, int y1, int x2, int y2, COLORREF crColor,
                const QString& strText = QString());
    QFont CurrentQFont() const;
    void DrawStyledLine(int x1, int y1, int x2, int y2);
    void DrawCutLine(int x1, int y1, int x2, int y2);

    QPainter* m_pPainter = nullptr;
    QTransform m_BaseTransform;
    double m_dPixelRatio = 1.0;
    CDrawLog* m_pLog = nullptr;

    CPen m_Pen;
    CBrush m_Brush;
    CFont m_Font;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP;
    CPoint m_ptOrigin;
    CPoint m_ptCurrent;
    std::optional<CRect> m_rcCut;  // lines are cut to it
    std::vector<std::optional<CRect>> m_SavedCuts;
};
