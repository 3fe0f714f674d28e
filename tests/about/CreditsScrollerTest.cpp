// The credits scroller: when lines start, how long each takes, wrap-around,
// the picture lines, and what one tick draws.
#include "about/CreditsScroller.h"
#include "res/resource.h"

#include <QApplication>
#include <QTimerEvent>
#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 60;

class CCreditsScrollerTest : public ::testing::Test {
protected:
    // The first paint starts the ticks; the tests then tick by hand, and no
    // event loop runs, so the real timer adds none.
    void FirstPaint()
    {
        m_Scroller.resize(WIDTH, HEIGHT);
        m_Scroller.grab();
        ASSERT_NE(m_Scroller.GetTimerId(), 0);
    }

    void Tick(int nTicks = 1)
    {
        for (int i = 0; i < nTicks; ++i) {
            QTimerEvent tick(m_Scroller.GetTimerId());
            QApplication::sendEvent(&m_Scroller, &tick);
        }
    }

    // Ticks until the line with this text starts; the number of ticks, or -1
    // after nLimit ticks.
    int TicksUntil(const QString& text, int nLimit = 400)
    {
        for (int n = 1; n <= nLimit; ++n) {
            Tick();
            if (m_Scroller.GetCurrentLineText() == text && m_Scroller.GetRisenPixels() == 1)
                return n;
        }
        return -1;
    }

    CCreditsScroller m_Scroller;
};

TEST_F(CCreditsScrollerTest, FirstLineStartsOnTheTwentiethTick)
{
    m_Scroller.SetLine(0, QStringLiteral("Title"), 0);
    FirstPaint();
    Tick(19);
    EXPECT_TRUE(m_Scroller.GetCurrentLineText().isEmpty());
    Tick();
    EXPECT_EQ(m_Scroller.GetCurrentLineText(), QStringLiteral("Title"));
}

struct SSpacingCase {
    int nStyle;
    int nTicks;  // from the start of the line to the start of the next
};

class CLineSpacingTest : public CCreditsScrollerTest, public ::testing::WithParamInterface<SSpacingCase> {};

// A text line of height h takes h ticks; a style outside 0 to 4 keeps the
// spacing there was (20 before any line).
TEST_P(CLineSpacingTest, LineTakesItsFontHeightInTicks)
{
    m_Scroller.SetLine(0, QStringLiteral("first"), GetParam().nStyle);
    m_Scroller.SetLine(1, QStringLiteral("second"), 3);
    FirstPaint();
    ASSERT_EQ(TicksUntil(QStringLiteral("first")), 20);
    EXPECT_EQ(TicksUntil(QStringLiteral("second")), GetParam().nTicks);
}

INSTANTIATE_TEST_SUITE_P(Styles, CLineSpacingTest,
                         ::testing::Values(SSpacingCase{0, 21}, SSpacingCase{1, 19}, SSpacingCase{2, 17},
                                           SSpacingCase{3, 15}, SSpacingCase{7, 20}, SSpacingCase{-1, 20}));

TEST_F(CCreditsScrollerTest, EmptyLinesKeepTheSpacingOfTheLastTextLine)
{
    m_Scroller.SetLine(0, QStringLiteral("Title"), 0);  // 21 pixels
    m_Scroller.SetLine(3, QStringLiteral("Body"), 3);   // lines 1 and 2 never set: empty
    FirstPaint();
    ASSERT_EQ(TicksUntil(QStringLiteral("Title")), 20);
    EXPECT_EQ(TicksUntil(QStringLiteral("Body")), 3 * 21);
}

TEST_F(CCreditsScrollerTest, WrapsFromTheLastLineToTheFirst)
{
    for (int i = 0; i < 3; ++i)
        m_Scroller.SetLine(i, QStringLiteral("line %1").arg(i), 3);
    FirstPaint();
    const QStringList expected{QStringLiteral("line 0"), QStringLiteral("line 1"), QStringLiteral("line 2"),
                               QStringLiteral("line 0"), QStringLiteral("line 1")};
    for (const QString& text : expected)
        EXPECT_NE(TicksUntil(text, 25), -1) << qPrintable(text);
}

TEST_F(CCreditsScrollerTest, IndexOfFiftyOrMoreIsIgnored)
{
    m_Scroller.SetLine(50, QStringLiteral("ignored"), 3);
    m_Scroller.SetLine(1000, QStringLiteral("ignored"), 3);
    EXPECT_EQ(m_Scroller.GetLineCount(), 0);
    m_Scroller.SetLine(49, QStringLiteral("last"), 3);
    m_Scroller.SetLine(50, QStringLiteral("ignored"), 3);
    EXPECT_EQ(m_Scroller.GetLineCount(), 50);
}

TEST_F(CCreditsScrollerTest, MissingPictureStopsTheScrollingForGood)
{
    m_Scroller.SetLine(0, QStringLiteral("9999"), CCreditsScroller::STYLE_PICTURE);
    FirstPaint();
    Tick(20);
    EXPECT_EQ(m_Scroller.GetTimerId(), 0);
    EXPECT_FALSE(m_Scroller.IsPictureEntering());
}

// A picture line rises for its height plus one tick, then the next line
// starts after the spacing of 20 ticks.
TEST_F(CCreditsScrollerTest, PictureLineRisesForItsHeight)
{
    m_Scroller.SetLine(0, QString::number(IDB_LOGO), CCreditsScroller::STYLE_PICTURE);
    m_Scroller.SetLine(1, QStringLiteral("after"), 3);
    FirstPaint();
    Tick(20);
    ASSERT_TRUE(m_Scroller.IsPictureEntering());
    constexpr int LOGO_HEIGHT = 115;
    Tick(LOGO_HEIGHT - 1);
    EXPECT_TRUE(m_Scroller.IsPictureEntering());
    Tick();
    EXPECT_FALSE(m_Scroller.IsPictureEntering());
    EXPECT_EQ(TicksUntil(QStringLiteral("after")), 20);
}

// Each tick fills the one-pixel strip at the bottom and draws the entering
// line in the rows it has risen; nothing else is drawn.
TEST_F(CCreditsScrollerTest, TickDrawsOnlyTheBottomStripAndTheEnteringLine)
{
    m_Scroller.SetLine(0, QStringLiteral("Credits"), 1);
    CDrawLog log;
    m_Scroller.SetDrawLog(&log);
    FirstPaint();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].m_nKind, CDrawRecord::FILL);
    EXPECT_EQ(CRect(log[0].m_nX1, log[0].m_nY1, log[0].m_nX2, log[0].m_nY2), CRect(0, 0, WIDTH, HEIGHT));
    Tick(25);
    log.clear();
    Tick();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].m_nKind, CDrawRecord::FILL);
    EXPECT_EQ(CRect(log[0].m_nX1, log[0].m_nY1, log[0].m_nX2, log[0].m_nY2), CRect(0, HEIGHT - 1, WIDTH, HEIGHT));
    EXPECT_EQ(log[1].m_nKind, CDrawRecord::DRAWTEXT);
    EXPECT_EQ(log[1].m_strText, QStringLiteral("Credits"));
    EXPECT_EQ(log[1].m_crColor, RGB(255, 255, 0));
    EXPECT_EQ(log[1].m_nFontHeight, 19);
    const int nRisen = m_Scroller.GetRisenPixels();
    EXPECT_EQ(CRect(log[1].m_nX1, log[1].m_nY1, log[1].m_nX2, log[1].m_nY2), CRect(0, HEIGHT - nRisen, WIDTH, HEIGHT));
    m_Scroller.SetDrawLog(nullptr);
}

// The rows above the entering line are the previous picture moved up by one.
TEST_F(CCreditsScrollerTest, TickMovesThePixelsUpByOneRow)
{
    m_Scroller.SetLine(0, QStringLiteral("Title line"), 0);
    m_Scroller.SetLine(1, QStringLiteral("Body line"), 3);
    FirstPaint();
    Tick(20 + 21 + 5);
    const QImage before = m_Scroller.GetArea().copy();
    Tick();
    const QImage& after = m_Scroller.GetArea();
    const int nKept = HEIGHT - m_Scroller.GetRisenPixels() - 1;
    ASSERT_GT(nKept, 10);
    bool bDifferent = false;
    for (int y = 0; y < nKept; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y + 1)) << x << "," << y;
            bDifferent = bDifferent || before.pixel(x, y) != before.pixel(x, y + 1);
        }
    }
    EXPECT_TRUE(bDifferent) << "the risen title shows in the picture";
}

// A repaint, as when another window uncovered the control, shows the credits
// as they stand, not what happened to be on the screen there.
TEST_F(CCreditsScrollerTest, RepaintShowsTheCreditsAsTheyStand)
{
    m_Scroller.SetLine(0, QStringLiteral("Title line"), 0);
    FirstPaint();
    Tick(40);
    CDrawLog log;
    m_Scroller.SetDrawLog(&log);
    const QImage shown = m_Scroller.grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_Scroller.SetDrawLog(nullptr);
    EXPECT_TRUE(log.empty()) << "a paint draws no line again";
    EXPECT_EQ(shown, m_Scroller.GetArea());
}

}  // namespace
