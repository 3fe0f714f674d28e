// The drawing context: what its primitives put on a picture.
#include "platform/drawing/DrawContext.h"
#include "platform/drawing/MemoryDrawContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

namespace {

// Format_RGB32 pixels always read back with alpha 0xFF, so the colours are written with it.
constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb BLACK = 0xFF000000;

class DrawContextTest : public ::testing::Test {
protected:
    DrawContextTest()
        : m_Image(200, 100, QImage::Format_RGB32)
    {
        m_Image.fill(Qt::white);
        // The painter is opened on the image, and the draw context works through it over the
        // image's full bounds.
        m_pPainter = std::make_unique<QPainter>(&m_Image);
        m_pDC = std::make_unique<CDrawContext>(*m_pPainter, CRect(0, 0, 200, 100));
    }

    // Ends drawing and gives the bounding box of the pixels of that colour
    // (black: anything darker than mid-grey, so smoothed text counts whole).
    QRect Ink(QRgb rgb = BLACK)
    {
        // Painting is ended first, so every pixel counts in what is measured. The union starts
        // from an empty QRect, so the result is empty when no pixel matches.
        Finish();
        QRect rcInk;
        for (int y = 0; y < m_Image.height(); ++y)
            for (int x = 0; x < m_Image.width(); ++x) {
                const QRgb pixel = m_Image.pixel(x, y);
                if (rgb == BLACK ? qGray(pixel) < 128 : pixel == rgb)
                    rcInk |= QRect(x, y, 1, 1);
            }
        return rcInk;
    }
    QRgb Pixel(int x, int y)
    {
        Finish();
        return m_Image.pixel(x, y);
    }
    void Finish()
    {
        // The context goes before the painter it draws through. After Finish, DC() refers to
        // nothing, so all drawing in a test must come before its first Ink or Pixel call.
        m_pDC.reset();
        m_pPainter.reset();
    }
    CDrawContext& DC() { return *m_pDC; }

    QImage m_Image;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<CDrawContext> m_pDC;
};

TEST_F(DrawContextTest, RectanglesLeaveOutTheirRightAndBottomEdges)
{
    // The default pen outlines in black at columns and rows 10 and 19, the red brush fills inside,
    // and 20 is left out. FillRect paints 30 to 39 in the same way.
    DC().SelectObject(CBrush(RGB(255, 0, 0)));
    DC().Rectangle(10, 10, 20, 20);
    DC().FillRect(CRect(30, 10, 40, 20), CBrush(RGB(0, 0, 0)));
    EXPECT_EQ(Pixel(10, 10), BLACK);
    EXPECT_EQ(Pixel(19, 19), BLACK);
    EXPECT_EQ(Pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(20, 15), WHITE);
    EXPECT_EQ(Pixel(15, 20), WHITE);
    EXPECT_EQ(Pixel(39, 19), BLACK);
    EXPECT_EQ(Pixel(40, 19), WHITE);
    EXPECT_EQ(Pixel(39, 20), WHITE);
}

TEST_F(DrawContextTest, WindowOriginMovesDrawingAndClipBox)
{
    // SetWindowOrg returns the previous origin. The clip box is given in logical coordinates, so
    // the 200 by 100 surface becomes (100, 50) to (300, 150), and a fill at logical (100, 50)
    // lands at pixel (0, 0).
    EXPECT_EQ(DC().SetWindowOrg(100, 50), CPoint(0, 0));
    EXPECT_EQ(DC().GetClipBox(), CRect(100, 50, 300, 150));
    DC().FillRect(CRect(100, 50, 110, 60), CBrush(RGB(0, 0, 0)));
    EXPECT_EQ(Ink(), QRect(0, 0, 10, 10));
}

// A zoomed chart's series is cut to the plot: on a picture by the painter,
// and as geometry for devices without clipping (vector pictures), whose
// lines must end at the rectangle's edge.
TEST_F(DrawContextTest, LinesAreCutToTheRectangleUntilRestored)
{
    DC().SaveDC();
    DC().IntersectClipRect(CRect(50, 20, 100, 60));
    DC().MoveTo(0, 40);
    DC().LineTo(199, 40);  // across
    DC().MoveTo(60, 0);
    DC().LineTo(60, 99);  // down
    DC().MoveTo(150, 0);
    DC().LineTo(190, 90);  // wholly outside
    DC().RestoreDC();
    DC().MoveTo(0, 90);
    DC().LineTo(20, 90);  // after the restore: not cut
    // Ink spans x from 0 (the uncut line at y 90) to 99, so width 100, and y from 20 (the top of
    // the cut vertical line) to 90, so height 71. The line wholly outside adds no pixel.
    EXPECT_EQ(Ink(), QRect(0, 20, 100, 71));
    EXPECT_EQ(m_Image.pixel(49, 40), WHITE);
    EXPECT_EQ(m_Image.pixel(50, 40), BLACK);
    EXPECT_EQ(m_Image.pixel(99, 40), BLACK);
    EXPECT_EQ(m_Image.pixel(100, 40), WHITE);
    EXPECT_EQ(m_Image.pixel(60, 19), WHITE);
    EXPECT_EQ(m_Image.pixel(60, 59), BLACK);
    EXPECT_EQ(m_Image.pixel(60, 60), WHITE);
}

TEST(DrawContext, LinesAreCutWhereTheDeviceKeepsNoClipping)
{
    // The painter's clipping switched off, as such a device has none: what
    // reaches it is the cut line.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        CDrawContext dc(painter, CRect(0, 0, 200, 100));
        dc.SaveDC();
        dc.IntersectClipRect(CRect(50, 20, 100, 60));
        // Clipping is switched off after IntersectClipRect. The span from 50 to 99 can then only
        // come from the context shortening the line itself.
        painter.setClipping(false);
        dc.MoveTo(0, 40);
        dc.LineTo(199, 40);
        dc.RestoreDC();
    }
    painter.end();
    int nLeft = 200;
    int nRight = -1;
    for (int x = 0; x < 200; ++x) {
        if (image.pixel(x, 40) != 0xFFFFFFFF) {
            nLeft = std::min(nLeft, x);
            nRight = std::max(nRight, x);
        }
    }
    EXPECT_EQ(nLeft, 50);
    EXPECT_EQ(nRight, 99);
}

TEST_F(DrawContextTest, ThinPensAreOnePixelAndDotsAlternateThreeAndThree)
{
    DC().SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 0)));
    DC().MoveTo(10, 10);
    DC().LineTo(10, 40);
    DC().SelectObject(CPen(PS_DOT, 0, RGB(0, 0, 0)));
    // A transparent background leaves the gaps of the dotted pen white. The pattern starts with
    // ink at the line's first pixel, x 20.
    DC().SetBkMode(TRANSPARENT);
    DC().MoveTo(20, 50);
    DC().LineTo(80, 50);
    EXPECT_EQ(Pixel(9, 20), WHITE);
    EXPECT_EQ(Pixel(10, 20), BLACK);
    EXPECT_EQ(Pixel(11, 20), WHITE);
    QString strPattern;
    for (int x = 20; x < 32; ++x)
        strPattern += Pixel(x, 50) == BLACK ? '#' : '.';
    EXPECT_EQ(strPattern, "###...###...");
}

TEST_F(DrawContextTest, FontComesFromItsDescription)
{
    LOGFONT lf;
    lf.lfHeight = -24;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = true;
    lf.lfUnderline = true;
    lf.lfStrikeOut = true;
    // No font of this name needs to exist; the family stays the name as given.
    lf.lfFaceName = "Ariel";
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(lf));
    const QFont& q = font.GetQFont();
    EXPECT_EQ(q.family(), "Ariel") << "asked for by name, as given";
    // A negative height becomes a pixel size of 24.
    EXPECT_EQ(q.pixelSize(), 24);
    EXPECT_EQ(q.weight(), QFont::Bold);
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());

    lf.lfHeight = 30;  // a cell height: ascent and descent together
    ASSERT_TRUE(font.CreateFontIndirect(lf));
    DC().SelectObject(font);
    EXPECT_NEAR(DC().GetTextMetrics().tmHeight, 30, 1);

    lf.lfFaceName = std::string(LF_FACESIZE, 'A');
    // A name of LF_FACESIZE characters is refused. The font, created above, then counts as not
    // created, so a failed call leaves nothing behind.
    EXPECT_FALSE(font.CreateFontIndirect(lf));
    EXPECT_FALSE(font.IsCreated());
}

// Where the ink of a text lies around its reference point (100, 50).
struct CTextAlignCase {
    unsigned nAlign;
    int nEscapement;
    // Each flag says whether ink reaches more than 2 pixels past (100, 50) on that side; ink
    // inside that margin does not count.
    bool bLeftOfPoint, bRightOfPoint, bAbovePoint, bBelowPoint;
};

void PrintTo(const CTextAlignCase& c, std::ostream* os)
{
    *os << "align " << c.nAlign << ", escapement " << c.nEscapement;
}

class TextOutAlignTest : public DrawContextTest, public ::testing::WithParamInterface<CTextAlignCase> {};

TEST_P(TextOutAlignTest, InkLiesOnTheSideTheAlignmentSays)
{
    const CTextAlignCase& c = GetParam();
    LOGFONT lf;
    lf.lfHeight = -16;
    lf.lfEscapement = c.nEscapement;
    lf.lfFaceName = "Ariel";
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(lf));
    DC().SelectObject(font);
    DC().SetBkMode(TRANSPARENT);
    DC().SetTextAlign(c.nAlign);
    // "HHHH" has no descender, so text on its baseline leaves no ink below the point.
    DC().TextOut(100, 50, QStringLiteral("HHHH"));
    const QRect rcInk = Ink();
    ASSERT_FALSE(rcInk.isEmpty());
    EXPECT_EQ(rcInk.left() < 98, c.bLeftOfPoint);
    EXPECT_EQ(rcInk.right() > 102, c.bRightOfPoint);
    EXPECT_EQ(rcInk.top() < 48, c.bAbovePoint);
    EXPECT_EQ(rcInk.bottom() > 52, c.bBelowPoint);
}

// Escapement is in tenths of a degree: 900 turns the text a quarter anticlockwise, and -900 turns
// it a quarter clockwise.
INSTANTIATE_TEST_SUITE_P(Table, TextOutAlignTest,
                         ::testing::Values(CTextAlignCase{TA_LEFT | TA_TOP, 0, false, true, false, true},
                                           CTextAlignCase{TA_RIGHT | TA_BOTTOM, 0, true, false, true, false},
                                           CTextAlignCase{TA_CENTER | TA_BASELINE, 0, true, true, true, false},
                                           // turned a quarter: the text runs up from the point, its top to the left
                                           CTextAlignCase{TA_LEFT | TA_TOP, 900, false, true, true, false},
                                           CTextAlignCase{TA_LEFT | TA_TOP, -900, true, false, false, true}));

TEST_F(DrawContextTest, OpaqueTextFillsItsBoxTransparentDoesNot)
{
    DC().SetBkColor(RGB(0, 255, 0));
    // The background mode is opaque by default, so this text paints its box in the green
    // background colour.
    DC().TextOut(10, 10, QStringLiteral("Opaque"));
    const CSize size = DC().GetTextExtent(QStringLiteral("Opaque"));
    DC().SetBkMode(TRANSPARENT);
    DC().TextOut(10, 60, QStringLiteral("Clear"));
    // The green must cover exactly the text's extent at (10, 10); the transparent second text adds
    // no green.
    EXPECT_EQ(Ink(qRgb(0, 255, 0)), QRect(10, 10, size.cx, size.cy)) << "the opaque box only";
}

TEST_F(DrawContextTest, DrawTextMeasuresCentresAndHidesPrefixes)
{
    CRect rcWith(0, 0, 200, 100);
    CRect rcWithout(0, 0, 200, 100);
    // DT_CALCRECT only resizes the rectangle and draws nothing. With the prefix rule, "&" is not
    // measured as a character.
    DC().DrawText(QStringLiteral("&Compute"), rcWith, DT_SINGLELINE | DT_CALCRECT);
    DC().DrawText(QStringLiteral("&Compute"), rcWithout, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_LT(rcWith.Width(), rcWithout.Width()) << "the & marks a mnemonic, not a character";
    EXPECT_EQ(rcWith.Height(), DC().GetTextMetrics().tmHeight);

    DC().SetBkMode(TRANSPARENT);
    CRect rc(0, 0, 200, 100);
    DC().DrawText(QStringLiteral("Centre"), rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const QRect rcInk = Ink();
    EXPECT_NEAR(rcInk.center().x(), 100, 2);
    // The tolerances allow for the font's spacing around the ink, since the ink's centre is
    // compared with the rectangle's centre.
    EXPECT_NEAR(rcInk.center().y(), 50, 3);
}

TEST(MemoryDrawContext, CopiesAndStretchesItsPictureToTheTarget)
{
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        CDrawContext dc(painter, CRect(0, 0, 100, 100));
        CMemoryDrawContext memDC;
        ASSERT_TRUE(memDC.CreateCompatibleDC(dc));
        EXPECT_FALSE(dc.BitBlt(0, 0, 10, 10, memDC, 0, 0)) << "no bitmap selected yet";

        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(dc, 4, 2));
        // The first bitmap selected returns nullptr as the previous one. The bitmap is destroyed
        // before memDC, so pOld is selected back first.
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        EXPECT_EQ(pOld, nullptr);
        memDC.SetWindowOrg(40, 20);  // the picture stands for (40, 20) .. (44, 22)
        memDC.FillRect(CRect(40, 20, 42, 22), CBrush(RGB(255, 0, 0)));
        memDC.FillRect(CRect(42, 20, 44, 22), CBrush(RGB(0, 0, 255)));
        // The picture is 4 by 2 at logical (40, 20): red lands at x 10 and 11, blue at 12 and 13,
        // and 14 stays white.
        EXPECT_TRUE(dc.BitBlt(10, 10, 4, 2, memDC, 40, 20));
        // Stretching 4 by 2 to 40 by 20 scales by 10: red covers x 50 to 69, blue 70 to 89, and y
        // 50 to 69.
        EXPECT_TRUE(dc.StretchBlt(50, 50, 40, 20, memDC, 40, 20, 4, 2));
        memDC.SelectObject(pOld);
    }
    EXPECT_EQ(target.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(13, 11), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(14, 11), WHITE);
    EXPECT_EQ(target.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(69, 69), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(70, 69), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(89, 69), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(90, 69), WHITE);
}

TEST(DrawLog, RecordsPrimitivesWithTheirState)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    // No bounds are given to this context.
    CDrawContext dc(painter);
    CDrawLog log;
    dc.SetDrawLog(&log);
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfEscapement = 900;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(lf));
    dc.SelectObject(font);
    dc.SelectObject(CPen(PS_DOT, 0, RGB(1, 2, 3)));
    dc.MoveTo(1, 2);
    // MoveTo records nothing; only the line and the text below make entries.
    dc.LineTo(3, 4);
    dc.SetTextColor(RGB(4, 5, 6));
    dc.TextOut(7, 8, QStringLiteral("x"));
    dc.SetDrawLog(nullptr);
    // Once the log is detached, this line is no longer recorded, so the log stays at two entries.
    dc.LineTo(9, 9);

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].m_nKind, CDrawRecord::LINE);
    EXPECT_EQ((CRect(log[0].m_nX1, log[0].m_nY1, log[0].m_nX2, log[0].m_nY2)), CRect(1, 2, 3, 4));
    EXPECT_EQ(log[0].m_crColor, RGB(1, 2, 3));
    EXPECT_EQ(log[0].m_nPenStyle, PS_DOT);
    EXPECT_EQ(log[1].m_nKind, CDrawRecord::TEXT);
    EXPECT_EQ(log[1].m_strText, "x");
    EXPECT_EQ(log[1].m_crColor, RGB(4, 5, 6));
    // The text entry keeps the LOGFONT height of -12 as given, not a pixel size.
    EXPECT_EQ(log[1].m_nFontHeight, -12);
    EXPECT_EQ(log[1].m_nEscapement, 900);
    EXPECT_EQ(CPoint(log[1].m_nX1, log[1].m_nY1), CPoint(7, 8));
}

TEST(DrawContext, WithoutAPainterEverythingIsSafe)
{
    // A context made without a painter: drawing calls must do nothing and must not fail.
    CDrawContext dc;
    EXPECT_FALSE(dc.IsDrawing());
    dc.SelectObject(CPen(PS_DOT, 3, RGB(1, 1, 1)));
    dc.MoveTo(0, 0);
    dc.LineTo(10, 10);
    dc.Rectangle(0, 0, 5, 5);
    dc.TextOut(0, 0, QStringLiteral("nothing"));
    CRect rc(0, 0, 10, 10);
    dc.DrawText(QStringLiteral("nothing"), rc, DT_WORDBREAK);
    EXPECT_TRUE(dc.GetClipBox().IsRectEmpty());
    // Text is still measured without a device, while the clip box is empty.
    EXPECT_GT(dc.GetTextExtent(QStringLiteral("measured")).cx, 0);
}

}  // namespace
