/*
 * Builds the path view's two pages around the shared statistics. It counts each range computation
 * that succeeds, so a page can tell new statistics from old ones.
 */
#include "views/TessalinePathView.h"

#include "platform/TabCtrl.h"
#include "res/resource.h"

CTessalinePathView::CTessalinePathView(QWidget* pParent)
    : CTabbedView(IDD_PATH_VIEW, pParent)
    , m_DataPage(*this)
    , m_GraphPage(*this)
{}

ERangeResult CTessalinePathView::ComputeStatistics(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress)
{
    const ERangeResult eResult = m_Statistics.Compute(nFirst, nLast, pProgress);
    // Only an Ok result counts. Any other result leaves the serial as it was.
    if (eResult == ERangeResult::Ok)
        ++m_nComputationSerial;
    return eResult;
}

void CTessalinePathView::OnInitialUpdate()
{
    InitPages(m_DataPage, QStringLiteral("Paths Data"), m_GraphPage, QStringLiteral("Paths Graph"),
              QStringLiteral("Sequences Attributes"));
}
