// Pens, brushes, fonts and bitmaps for CDrawContext.
//
// They are small values: an operation creates the ones it needs on the stack,
// selects them, and selects the displaced ones back before it returns.
#pragma once

#include "platform/drawing/DrawTypes.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <string>

class CDrawContext;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// Font weights.
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_BOLD = 700;

// Character sets, precisions, qualities, pitches and families of a LOGFONT.
constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int OUT_DEFAULT_PRECIS = 0;
constexpr int CLIP_DEFAULT_PRECIS = 0;
constexpr int DEFAULT_QUALITY = 0;
constexpr int DRAFT_QUALITY = 1;
constexpr int PROOF_QUALITY = 2;
constexpr int NONANTIALIASED_QUALITY = 3;
constexpr int ANTIALIASED_QUALITY = 4;
constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;

// Longest face name, with its terminating zero, that a font can be asked for.
constexpr int LF_FACESIZE = 32;

// Description of a font. A negative height is the character height in
// pixels, a positive one the cell height, 0 a default size. Escapement and
// orientation are in tenths of a degree, counter-clockwise.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_DONTCARE;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = ANSI_CHARSET;
    int lfOutPrecision = OUT_DEFAULT_PRECIS;
    int lfClipPrecision = CLIP_DEFAULT_PRECIS;
    int lfQuality = DEFAULT_QUALITY;
    int lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::string lfFaceName;
};

struct CPen {
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;  // 0: one pixel, whatever the scaling
    COLORREF m_crColor = RGB(0, 0, 0);

    constexpr CPen() = default;
    constexpr CPen(int nStyle, int nWidth, COLORREF crColor)
        : m_nStyle(nStyle)
        , m_nWidth(nWidth)
        , m_crColor(crColor)
    {}

    QPen ToQPen() const;
    // Dashed or dotted: only thin pens carry a pattern.
    constexpr bool IsStyled() const { return m_nStyle >= PS_DASH && m_nStyle <= PS_DASHDOTDOT && m_nWidth <= 1; }
};

// The Qt colour of a COLORREF.
QColor ToQColor(COLORREF cr);

struct CBrush {
    bool m_bNull = false;  // a hollow brush fills nothing
    COLORREF m_crColor = RGB(255, 255, 255);

    constexpr CBrush() = default;
    constexpr explicit CBrush(COLORREF crColor)
        : m_crColor(crColor)
    {}
    static constexpr CBrush Null()
    {
        CBrush brush;
        brush.m_bNull = true;
        return brush;
    }

    QBrush ToQBrush() const;
};

class CFont {
public:
    // Asks for the face by its name exactly; the font system substitutes a
    // close face when it has no such family. Fails only for a face name too
    // long for a LOGFONT.
    bool CreateFontIndirect(const LOGFONT& lf);
    // Takes over a font the widgets already use (a dialog's font, say).
    void CreateFromQFont(const QFont& font);
    void DeleteObject();

    bool IsCreated() const { return m_bCreated; }
    const LOGFONT& GetLogFont() const { return m_LogFont; }
    const QFont& GetQFont() const { return m_Font; }

private:
    LOGFONT m_LogFont;
    QFont m_Font;
    bool m_bCreated = false;
};

// A picture a memory context can draw into or copy from.
class CBitmap {
public:
    // A blank picture of w x h logical pixels at the pixel ratio of dc.
    bool CreateCompatibleBitmap(const CDrawContext& dc, int nWidth, int nHeight);
    bool Attach(const QImage& image);
    void DeleteObject() { m_Image = QImage(); }

    bool IsCreated() const { return !m_Image.isNull(); }
    CSize GetSize() const;
    QImage& GetImage() { return m_Image; }
    const QImage& GetImage() const { return m_Image; }

private:
    QImage m_Image;
};
