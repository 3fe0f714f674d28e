#include "platform/drawing/DrawObjects.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Character height of a font when its description leaves the size open.
constexpr int DEFAULT_FONT_PIXELS = 13;

// Dash patterns of the styled one-pixel pens, in pixels on and off.
QList<qreal> DashPattern(int nStyle)
{
    switch (nStyle) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// A positive height is the cell height (ascent + descent); Qt sizes by the
// character height, so scale by the face's own proportion.
int CellToPixelSize(QFont font, int nCellHeight)
{
    font.setPixelSize(nCellHeight);
    const QFontMetricsF fm(font);
    const double dCell = fm.ascent() + fm.descent();
    if (dCell <= 0)
        return nCellHeight;
    return std::max(1, static_cast<int>(std::lround(nCellHeight * nCellHeight / dCell)));
}

int PixelSize(const QFont& font, int nHeight)
{
    if (nHeight < 0)
        return -nHeight;
    if (nHeight > 0)
        return CellToPixelSize(font, nHeight);
    return DEFAULT_FONT_PIXELS;
}

QFont::StyleHint StyleHint(int nPitchAndFamily)
{
    switch (nPitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return QFont::Serif;
    case FF_SWISS:
        return QFont::SansSerif;
    case FF_MODERN:
        return QFont::TypeWriter;
    case FF_SCRIPT:
        return QFont::Cursive;
    case FF_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

// The face as named; for a face the system lacks, Windows' mapper would pick
// Arial for any face not asking for another family, so its twin comes next.
QStringList Families(const LOGFONT& lf)
{
    QStringList families{QString::fromLatin1(lf.lfFaceName.c_str())};
    const int nFamily = lf.lfPitchAndFamily & 0xF0;
    if ((nFamily == FF_DONTCARE || nFamily == FF_SWISS) && (lf.lfPitchAndFamily & 0x03) != FIXED_PITCH)
        families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    return families;
}

// A width other than 0 asks for that average character width.
void ApplyWidth(QFont& font, int nWidth)
{
    if (nWidth <= 0)
        return;
    const double dNatural = QFontMetricsF(font).averageCharWidth();
    if (dNatural <= 0)
        return;
    const long nStretch = std::lround(100.0 * nWidth / dNatural);
    font.setStretch(static_cast<int>(std::clamp(nStretch, 1L, 4000L)));
}

}  // namespace

QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

QBrush CBrush::ToQBrush() const
{
    return m_bNull ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_crColor));
}

QPen CPen::ToQPen() const
{
    if (m_nStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(m_crColor));
    pen.setWidth(std::max(m_nWidth, 0));  // Qt's width 0 is also one pixel
    if (m_nWidth > 1) {
        // Wide pens are solid with round ends and joins.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else if (m_nStyle != PS_SOLID) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(DashPattern(m_nStyle));
    }
    return pen;
}

bool CFont::CreateFontIndirect(const LOGFONT& lf)
{
    DeleteObject();
    if (lf.lfFaceName.size() >= static_cast<size_t>(LF_FACESIZE))
        return false;
    QFont font;
    font.setFamilies(Families(lf));
    font.setStyleHint(StyleHint(lf.lfPitchAndFamily),
                      lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferDefault);
    font.setFixedPitch((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH);
    font.setPixelSize(PixelSize(font, lf.lfHeight));
    const int nWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(nWeight));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    font.setKerning(false);  // advances add up the way the layout measures them
    ApplyWidth(font, lf.lfWidth);
    m_LogFont = lf;
    m_Font = font;
    m_bCreated = true;
    return true;
}

void CFont::CreateFromQFont(const QFont& font)
{
    DeleteObject();
    m_Font = font;
    const QFontMetricsF fm(font);
    m_LogFont.lfHeight = font.pixelSize() > 0
                             ? -font.pixelSize()
                             : -static_cast<int>(std::lround(fm.ascent() + fm.descent() - fm.leading()));
    m_LogFont.lfWeight = font.weight();
    m_LogFont.lfItalic = font.italic();
    m_LogFont.lfUnderline = font.underline();
    m_LogFont.lfStrikeOut = font.strikeOut();
    m_LogFont.lfFaceName = font.family().toStdString();
    m_bCreated = true;
}

void CFont::DeleteObject()
{
    m_LogFont = LOGFONT();
    m_Font = QFont();
    m_bCreated = false;
}

bool CBitmap::Attach(const QImage& image)
{
    m_Image = image;
    return !m_Image.isNull();
}

CSize CBitmap::GetSize() const
{
    const QSizeF size = m_Image.deviceIndependentSize();
    return CSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
}
