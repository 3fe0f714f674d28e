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
    return {i, ChartedValue(m_Data.m_Record.ValueAt(static_cast<int32_t>(i)))};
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
    // Maxima beyond the nice-maximum table, up to 10^38, get the table's
    // further entries.
    const CChartNumber nTop = NiceScaleMaximum(ChartedValue(sequence.Max()));
    const int64_t nRight = NiceAxisMaximum(sequence.Count());
    const SChartFrame frame{.m_strTitle = QStringLiteral("Sequence starting by %1 ").arg(sequence.Start()),
                            .m_strXTitle = QStringLiteral("Sequence Step Index"),
                            .m_crBorder = BORDER_COLOR};
    DrawChart(dc, 0, nRight, nTop, frame, [&sequence](CDrawContext& dcChart, const CChartMapping& mapping) {
        DrawSequenceLine(dcChart, mapping, sequence);
    });
}

// Through (i, value i) for every step, from the start value at step 0 to
// the final 1. Each value is put together from its limbs as it is drawn:
// no copy of the sequence is kept.
void CSingleGraphPage::DrawSequenceLine(CDrawContext& dc, const CChartMapping& mapping, const CSingleSequence& sequence)
{
    if (sequence.Count() <= 0)
        return;
    dc.MoveTo(mapping.ToPixel(0, ChartedValue(sequence.ValueAt(0))));
    for (int32_t i = 1; i < sequence.Count(); ++i)
        dc.LineTo(mapping.ToPixel(i, ChartedValue(sequence.ValueAt(i))));
}
