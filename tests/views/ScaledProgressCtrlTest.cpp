// The 64-bit progress bar: the divisor it picks, the range the control gets,
// and the positions it shows and hands back.
#include "views/maxima/ScaledProgressCtrl.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

// One row per range: the 64-bit bounds passed in, the divisor expected, and the int bounds the bar
// should end up with.
struct SScaleCase {
    int64_t nLower, nUpper, nDivisor;
    int nControlLower, nControlUpper;
};

class ScaledProgressCtrlTest : public ::testing::Test {
protected:
    // The bar is attached before any test runs, so every range and position set on m_Ctrl lands on
    // m_Bar, which the checks read.
    ScaledProgressCtrlTest() { m_Ctrl.Attach(&m_Bar); }
    QProgressBar m_Bar;
    CScaledProgressCtrl m_Ctrl;
};

TEST_F(ScaledProgressCtrlTest, DivisorBringsTheUpperBoundBelowTwoToTheThirty)
{
    // The divisor makes upper / divisor fit below 2^30. For 4000000000, a divisor of 2 still gives
    // 2000000000, so 4 is needed and gives 1000000000. The lower bound 1 / 4 truncates to 0.
    const SScaleCase cases[] = {
        {1, 1000000, 1, 1, 1000000},
        {0, 1073741823, 1, 0, 1073741823},
        {0, 1073741824, 2, 0, 536870912},
        {1, 4000000000, 4, 0, 1000000000},
        {3000000000, 4000000000, 4, 750000000, 1000000000},
        {1, 999999999999999999, 1073741824, 0, 931322574},
        {-50, -10, 1, -50, -10},  // only the upper bound is looked at
    };
    for (const SScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nLower) + ".." + std::to_string(c.nUpper));
        m_Ctrl.SetRange64(c.nLower, c.nUpper);
        EXPECT_EQ(m_Ctrl.GetDivisor(), c.nDivisor);
        EXPECT_EQ(m_Bar.minimum(), c.nControlLower);
        EXPECT_EQ(m_Bar.maximum(), c.nControlUpper);
    }
}

TEST_F(ScaledProgressCtrlTest, PositionIsScaledAndThePreviousComesBackTimesTheDivisor)
{
    m_Ctrl.SetRange64(1, 4000000000);
    m_Ctrl.SetPos64(1);
    // The previous position, 1, was shown as 1 / 4 = 0, and 0 × 4 comes back as 0. The next call
    // returns 500000000 × 4.
    EXPECT_EQ(m_Ctrl.SetPos64(2000000001), 0);
    EXPECT_EQ(m_Bar.value(), 500000000);
    EXPECT_EQ(m_Ctrl.SetPos64(3000000000), 2000000000);
    EXPECT_EQ(m_Bar.value(), 750000000);
}

TEST_F(ScaledProgressCtrlTest, SixteenBitSetUpAndAnEmptyRangeIsNotABusyBar)
{
    m_Ctrl.SetRange(0, 100);
    m_Ctrl.SetPos(0);
    EXPECT_EQ(m_Bar.minimum(), 0);
    EXPECT_EQ(m_Bar.maximum(), 100);
    EXPECT_EQ(m_Bar.value(), 0);
    // Qt turns 0..-5 into 0..0, its busy bar, too.
    for (int64_t nUpper : {0, -5}) {
        m_Ctrl.SetRange64(0, nUpper);
        // An empty or reversed range must still give maximum > minimum, so Qt never draws its busy
        // bar.
        EXPECT_GT(m_Bar.maximum(), m_Bar.minimum()) << nUpper;
    }
}

}  // namespace
