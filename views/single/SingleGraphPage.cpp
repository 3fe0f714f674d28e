#include "views/single/SingleGraphPage.h"

#include "chart/NiceAxis.h"
#include "engine/SingleSequence.h"
#include "res/resource.h"
#include "views/common/ChartPicture.h"
#include "views/common/ChartReadout.h"
#include "views/common/ChartZoomDrag.h"
#include "views/common/GroupedNumber.h"

namespace {

constexpr COLORREF BORDER_COLOR = RGB(255, 0, 0);

}  // namespace

CSingleGraphPage::CSingleGraphPage(const CPageData<CSingleSequence>& data)
    : CGraphPage(IDD_SINGLE_GRAPH_PAGE, QStringLiteral("Sequence Chart"))
    , m_Data(data)
{
    CChartPicture::Install(*this);
    CChartReadout::Install(*this);
    CChartZoomDrag::Install(*this);
}

std::int64_t CSingleGraphPage::PointCount() const
{
    const CSingleSequence& sequence = m_Data.m_Record;
    return sequence.IsComputed() && !IsBeyondChart(sequence.Max()) ? sequence.Count() : 0;
}

SChartValue CSingleGraphPage::PointAt(std::int64_t i) const
{
    return {i, m_Data.m_Record.LowLimbs()[static_cast<size_t>(i)]};
}

QString CSingleGraphPage::PointText(std::int64_t i) const
{
    // As the list shows them: the step plain, the value grouped.
    return QStringLiteral("Step %1, value %2")
        .arg(QString::number(i), GroupedNumberText(m_Data.m_Record.ValueAt(static_cast<int32_t>(i))));
}

void CSingleGraphPage::OnPaint(CDrawContext& dc)
{
    const CSingleSequence& sequence = m_Data.m_Record;
    if (!sequence.IsComputed())
        return;
    if (IsBeyondChart(sequence.Max())) {
        WarnHighValues(dc, m_Data.Serial());
        return;
    }
    // Maxima beyond the nice-maximum table, up to 10^18, get the table's
    // further entries.
    const int64_t nTop = NiceScaleMaximum(sequence.Max().m_Low);
    const int64_t nRight = NiceAxisMaximum(sequence.Count());
    const SChartFrame frame{.m_strTitle = QStringLiteral("Sequence starting by %1 ").arg(sequence.Start()),
                            .m_strXTitle = QStringLiteral("Sequence Step Index"),
                            .m_crBorder = BORDER_COLOR};
    DrawChart(dc, 0, nRight, nTop, frame, [&sequence](CDrawContext& dcChart, const CChartMapping& mapping) {
        DrawSequenceLine(dcChart, mapping, sequence);
    });
}

// Through (i, value i) for every step, from the start value at step 0 to
// the final 1.
void CSingleGraphPage::DrawSequenceLine(CDrawContext& dc, const CChartMapping& mapping, const CSingleSequence& sequence)
{
    const auto values = sequence.LowLimbs();
    if (values.empty())
        return;
    dc.MoveTo(mapping.ToPixel(0, values[0]));
    for (int32_t i = 1; i < sequence.Count(); ++i)
        dc.LineTo(mapping.ToPixel(i, values[i]));
}
