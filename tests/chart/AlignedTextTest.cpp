// DrawAlignedText puts the chosen point of the (rotated) text box on the
// given point, and the picture agrees with the layout.
#include "ChartScene.h"

#include "chart/AlignedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int X = 200;
constexpr int Y = 150;
const QString TEXT = QStringLiteral("Tessaline 1.0");

class AlignedTextTest : public ::testing::Test {
protected:
    // Draws TEXT at (X, Y) with the alignment and angle given and returns
    // its log record.
    CDrawRecord Draw(int nHAlign, int nVAlign, double dAngle)
    {
        m_Image = BlankPicture(400, 300, Qt::white);
        QPainter painter(&m_Image);
        CDrawContext dc(painter, CRect(0, 0, 400, 300));
        CDrawLog log;
        dc.SetDrawLog(&log);
        LOGFONT lf;
        lf.lfHeight = -24;
        lf.lfEscapement = static_cast<int>(dAngle * 10);
        lf.lfFaceName = "Ariel";
        CFont font;
        EXPECT_TRUE(font.CreateFontIndirect(lf));
        dc.SelectObject(font);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        DrawAlignedText(dc, CPoint(X, Y), dAngle, TEXT, static_cast<ETextAlign>(nHAlign),
                        static_cast<ETextAlign>(nVAlign));
        EXPECT_EQ(dc.GetTextAlign(), TA_RIGHT | TA_BOTTOM) << "alignment restored";
        return log.back();
    }

    QRect Ink() const
    {
        QRect rcInk;
        for (int y = 0; y < m_Image.height(); ++y)
            for (int x = 0; x < m_Image.width(); ++x)
                if (qGray(m_Image.pixel(x, y)) < 128)
                    rcInk |= QRect(x, y, 1, 1);
        return rcInk;
    }

    QImage m_Image;
};

struct SAlignCase {
    int nHAlign;
    int nVAlign;
    double dAngle;
    double fh;  // fraction of the width and of the height from the box's
    double fv;  // top-left corner to the point placed on (X, Y)
};

void PrintTo(const SAlignCase& c, std::ostream* os)
{
    *os << "align " << c.nHAlign << "/" << c.nVAlign << " at " << c.dAngle << " degrees";
}

class AlignedTextPlacementTest : public AlignedTextTest, public ::testing::WithParamInterface<SAlignCase> {};

TEST_P(AlignedTextPlacementTest, ChosenPointOfTheBoxLandsOnThePoint)
{
    const SAlignCase& c = GetParam();
    const CDrawRecord r = Draw(c.nHAlign, c.nVAlign, c.dAngle);
    ASSERT_EQ(r.m_nKind, CDrawRecord::TEXT);
    EXPECT_EQ(r.m_nTextAlign, TA_LEFT | TA_TOP) << "output from the box's top-left corner";
    const double cx = r.m_nX2 - r.m_nX1;
    const double cy = r.m_nY2 - r.m_nY1;
    // The box turns counter-clockwise about its top-left corner: along the
    // text is (cos, -sin) on the screen, down the text is (sin, cos).
    const double a = c.dAngle * std::numbers::pi / 180;
    const double dx = c.fh * cx * std::cos(a) + c.fv * cy * std::sin(a);
    const double dy = -c.fh * cx * std::sin(a) + c.fv * cy * std::cos(a);
    EXPECT_NEAR(r.m_nX1 + dx, X, 1.0);
    EXPECT_NEAR(r.m_nY1 + dy, Y, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, AlignedTextPlacementTest,
                         ::testing::Values(SAlignCase{0, 0, 0, 0, 0}, SAlignCase{1, 0, 0, 0.5, 0},
                                           SAlignCase{2, 1, 0, 1, 0.5}, SAlignCase{0, 1, 0, 0, 0.5},
                                           SAlignCase{1, 1, 0, 0.5, 0.5}, SAlignCase{2, 2, 0, 1, 1},
                                           SAlignCase{1, 1, 90, 0.5, 0.5}, SAlignCase{1, 1, -90, 0.5, 0.5},
                                           SAlignCase{0, 0, 90, 0, 0}, SAlignCase{2, 2, 45, 1, 1},
                                           // any other pair: left, bottom
                                           SAlignCase{3, 0, 0, 0, 1}, SAlignCase{1, -1, 0, 0, 1}));

class AlignedTextPictureTest : public AlignedTextTest, public ::testing::WithParamInterface<double> {};

TEST_P(AlignedTextPictureTest, CentredTextIsDrawnAroundThePoint)
{
    Draw(1, 1, GetParam());
    const QRect rcInk = Ink();
    ASSERT_FALSE(rcInk.isEmpty());
    EXPECT_NEAR(rcInk.center().x(), X, 3);
    EXPECT_NEAR(rcInk.center().y(), Y, 4);
    const bool bUpright = std::abs(GetParam()) == 90;
    EXPECT_EQ(rcInk.height() > rcInk.width(), bUpright);
}

INSTANTIATE_TEST_SUITE_P(Angles, AlignedTextPictureTest, ::testing::Values(0.0, 90.0, -90.0));

}  // namespace
