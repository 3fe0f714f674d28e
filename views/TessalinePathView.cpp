#include "views/TessalinePathView.h"

#include "platform/TabCtrl.h"
#include "res/resource.h"

CTessalinePathView::CTessalinePathView(QWidget* pParent)
    : CTabbedView(IDD_PATH_VIEW, pParent)
    , m_SortKeys(PATHS_CAPACITY)
{
}

ERangeResult CTessalinePathView::ComputeStatistics(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress)
{
    const ERangeResult eResult = m_Statistics.Compute(nFirst, nLast, pProgress);
    if (eResult == ERangeResult::Ok)
        ++m_nComputationSerial;
    return eResult;
}

void CTessalinePathView::OnInitialUpdate()
{
    m_GraphPage.m_pView = this;
    m_GraphPage.Create(m_pTabCtrl);
    m_DataPage.m_pView = this;
    m_DataPage.Create(m_pTabCtrl);
    AddPage(0, QStringLiteral("Paths Data"), &m_DataPage);
    AddPage(1, QStringLiteral("Paths Graph"), &m_GraphPage);
    m_DataPage.show();
    SetFrameCaption(QStringLiteral("Sequences Attributes"));
}
