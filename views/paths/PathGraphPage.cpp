/*
 * Charts one series of a shared statistics record: each entry's start number against its path
 * length or its maximum. PointCount, PointAt and PointText serve the readout, and DrawSeries
 * reuses PointAt, so the chart and the readout read the same values. m_nGraphMode picks the series
 * for all of them, and SetGraphMode changes it, checks the matching radio button and schedules a
 * repaint. When the record maximum is beyond the chart, the maximum mode gives the readout no
 * points and the paint shows a warning instead of a chart.
 */
#include "views/paths/PathGraphPage.h"

#include "chart/ColumnSpanPolyline.h"
#include "chart/NiceAxis.h"
#include "engine/PathStatistics.h"
#include "res/resource.h"
#include "views/common/ChartPicture.h"
#include "views/common/ChartReadout.h"
#include "views/common/ChartZoomDrag.h"
#include "views/common/GroupedNumber.h"

#include <QRadioButton>

namespace {

constexpr int TOP_OFFSET = 30;

}  // namespace

CPathGraphPage::CPathGraphPage(const CPageData<CPathStatistics>& data)
    : CGraphPage(IDD_PATH_GRAPH_PAGE, QStringLiteral("Paths Chart"))
    , m_Data(data)
{
    CChartPicture::Install(*this);
    CChartReadout::Install(*this);
    CChartZoomDrag::Install(*this);
}

std::int64_t CPathGraphPage::PointCount() const
{
    const CPathStatistics& statistics = m_Data.m_Record;
    // A maximum the chart cannot draw gives the readout zero points, in step with OnPaint's
    // warning; an uncomputed record also gives zero.
    if (!statistics.IsComputed() || (m_nGraphMode == MAXIMUM_MODE && IsBeyondChart(statistics.RecordMaximum())))
        return 0;
    // Every entry is one point, read by index from 0 to EntryCount() - 1.
    return statistics.EntryCount();
}

SChartValue CPathGraphPage::PointAt(std::int64_t i) const
{
    const CPathStatistics& statistics = m_Data.m_Record;
    // x is the start number; y goes through ChartedValue in maximum mode and is the plain length
    // otherwise.
    return {statistics.StartAt(i),
            m_nGraphMode == MAXIMUM_MODE ? ChartedValue(statistics.MaximumAt(i)) : statistics.LengthAt(i)};
}

QString CPathGraphPage::PointText(std::int64_t i) const
{
    const CPathStatistics& statistics = m_Data.m_Record;
    // As the list shows them: start number and length plain, the maximum
    // grouped.
    if (m_nGraphMode == MAXIMUM_MODE)
        return QStringLiteral("Number %1, maximum %2")
            .arg(QString::number(statistics.StartAt(i)), GroupedNumberText(statistics.MaximumAt(i)));
    return QStringLiteral("Number %1, length %2")
        .arg(QString::number(statistics.StartAt(i)), QString::number(statistics.LengthAt(i)));
}

bool CPathGraphPage::OnInitDialog()
{
    m_nTopOffset = TOP_OFFSET;
    connect(GetDlgItemAs<QRadioButton>(IDC_LENGTH_MODE), &QRadioButton::clicked, this, &CPathGraphPage::OnLengthMode);
    connect(GetDlgItemAs<QRadioButton>(IDC_MAXIMUM_MODE), &QRadioButton::clicked, this, &CPathGraphPage::OnMaximumMode);
    // The checked button always names the series shown, lengths at first.
    SetGraphMode(m_nGraphMode);
    return true;
}

void CPathGraphPage::OnLengthMode()
{
    SetGraphMode(LENGTH_MODE);
}

void CPathGraphPage::OnMaximumMode()
{
    SetGraphMode(MAXIMUM_MODE);
}

void CPathGraphPage::SetGraphMode(EGraphMode nMode)
{
    m_nGraphMode = nMode;
    // Checking the button here keeps the radio pair in step when the mode is set from code as well
    // as by a click; a missing control is skipped.
    if (auto* pButton = GetDlgItemAs<QRadioButton>(nMode == MAXIMUM_MODE ? IDC_MAXIMUM_MODE : IDC_LENGTH_MODE))
        pButton->setChecked(true);
    // Only schedules the paint; the new series is drawn from the statistics then.
    update();
}

void CPathGraphPage::OnPaint(CDrawContext& dc)
{
    const CPathStatistics& statistics = m_Data.m_Record;
    if (!statistics.IsComputed())
        return;
    const bool bMaxima = m_nGraphMode == MAXIMUM_MODE;
    if (bMaxima && IsBeyondChart(statistics.RecordMaximum())) {
        // Shows the warning in place of the chart; the length mode still draws.
        WarnHighValues(dc, m_Data.Serial());
        return;
    }
    const QString title
        = (bMaxima ? QStringLiteral("Paths Maximum: %1 to %2 ") : QStringLiteral("Paths Length: %1 to %2 "))
              .arg(statistics.First())
              .arg(statistics.Last());
    // Up to 5 * 10^15 the table's rule; above, its extension up to 10^38.
    const CChartNumber nScale = bMaxima ? ChartedValue(statistics.RecordMaximum()) : statistics.MaximumLength();
    const SChartFrame frame{.m_strTitle = title,
                            .m_strXTitle = QStringLiteral("Number"),
                            .m_crBorder = bMaxima ? RGB(255, 0, 0) : RGB(0, 0, 0)};
    // The x axis spans First to Last; the y axis top is NiceScaleMaximum of the series' largest
    // value.
    DrawChart(dc, statistics.First(), statistics.Last(), NiceScaleMaximum(nScale), frame,
              [this](CDrawContext& dcChart, const CChartMapping& mapping) { DrawSeries(dcChart, mapping); });
}

// One line through the entries in ascending start number, from the first
// entry's own point; only entries the statistics hold are read.
void CPathGraphPage::DrawSeries(CDrawContext& dc, const CChartMapping& mapping) const
{
    const int64_t nEntries = m_Data.m_Record.EntryCount();
    // Nothing is drawn for an empty record, so pointAt(0) is never read without an entry.
    if (nEntries <= 0)
        return;
    const auto pointAt = [&](int64_t i) {
        const SChartValue value = PointAt(i);
        return mapping.ToPixel(value.m_nX, value.m_nY);
    };
    CColumnSpanPolyline line(dc);
    // The line starts at entry 0's own point, so no segment comes from the chart's origin.
    line.MoveTo(pointAt(0));
    for (int64_t i = 1; i < nEntries; ++i)
        line.LineTo(pointAt(i));
}
