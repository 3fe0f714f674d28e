// The high-values message of a graph page, for a value beyond what a chart
// carries (above 10^38). No start number the fields take reaches such a
// value, so a page of the test's own stands in for the graph pages: it
// shows the message, or the chart, as they do.
#include "common/DialogInput.h"
#include "res/resource.h"
#include "views/common/GraphPage.h"
#include "views/common/HighValuesWarning.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CValuePage : public CGraphPage {
public:
    CValuePage()
        : CGraphPage(IDD_SINGLE_GRAPH_PAGE, QStringLiteral("Test Chart"))
    {}

    CWideNumber m_Value;  // the highest value of the computation m_nSerial
    unsigned m_nSerial = 1;

    std::int64_t PointCount() const override { return 0; }
    SChartValue PointAt(std::int64_t) const override { return {}; }
    QString PointText(std::int64_t) const override { return {}; }

protected:
    void OnPaint(CDrawContext& dc) override
    {
        if (IsBeyondChart(m_Value)) {
            WarnHighValues(dc, m_nSerial);
            return;
        }
        SChartFrame frame;
        frame.m_strTitle = QStringLiteral("Values");
        DrawChart(dc, 0, 10, ChartedValue(m_Value), frame, [](CDrawContext&, const CChartMapping&) {});
    }
};

QStringList Texts(const CDrawLog& log)
{
    QStringList texts;
    for (const CDrawRecord& record : log)
        if (record.m_nKind == CDrawRecord::TEXT)
            texts << record.m_strText;
    return texts;
}

}  // namespace

TEST(HighValues, AValueBeyond1e38IsSaidOncePerComputation)
{
    CMessageBoxWatch watch;
    CValuePage page;
    page.resize(600, 400);
    page.m_Value = CWideNumber{1, 0, 100};  // 10^38 + 1
    CDrawLog log;
    page.SetDrawLog(&log);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(PaintAndSettle(&page));
    EXPECT_EQ(QStringList{CHighValuesWarning::Text()}, watch.Take());
    EXPECT_EQ(QString("The graph object is not able to show such High Values ..."), CHighValuesWarning::Text());
    EXPECT_TRUE(Texts(log).contains(CHighValuesWarning::NoteText())) << "the plot says why";

    // Closing the box repaints the page; so does this. No second message.
    ASSERT_TRUE(PaintAndSettle(&page));
    EXPECT_TRUE(watch.Take().isEmpty());

    // A new computation of such a value warns again, once.
    page.m_nSerial = 2;
    ASSERT_TRUE(PaintAndSettle(&page));
    EXPECT_EQ(QStringList{CHighValuesWarning::Text()}, watch.Take());
    ASSERT_TRUE(PaintAndSettle(&page));
    EXPECT_TRUE(watch.Take().isEmpty());

    // 10^38 itself is charted, without a message.
    page.m_Value = CWideNumber{0, 0, 100};
    page.m_nSerial = 3;
    log.clear();
    ASSERT_TRUE(PaintAndSettle(&page));
    page.SetDrawLog(nullptr);
    EXPECT_TRUE(watch.Take().isEmpty());
    EXPECT_FALSE(Texts(log).contains(CHighValuesWarning::NoteText()));
    EXPECT_TRUE(Texts(log).contains(QStringLiteral("Values"))) << Texts(log).join(' ').toStdString();
}
