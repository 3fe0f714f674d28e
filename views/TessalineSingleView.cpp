#include "views/TessalineSingleView.h"

#include "platform/TabCtrl.h"
#include "res/resource.h"

CTessalineSingleView::CTessalineSingleView(QWidget* pParent)
    : CTabbedView(IDD_SINGLE_VIEW, pParent)
{
}

ESequenceResult CTessalineSingleView::ComputeSequence(int64_t nStart)
{
    const ESequenceResult eResult = m_Sequence.Compute(nStart);
    if (eResult == ESequenceResult::Ok)
        ++m_nSequenceSerial;
    return eResult;
}

void CTessalineSingleView::OnInitialUpdate()
{
    m_DataPage.m_pView = this;
    m_GraphPage.m_pView = this;
    m_GraphPage.Create(m_pTabCtrl);
    m_DataPage.Create(m_pTabCtrl);
    AddPage(0, QStringLiteral("Sequence Data"), &m_DataPage);
    AddPage(1, QStringLiteral("Sequence Graph"), &m_GraphPage);
    m_DataPage.show();
    SetFrameCaption(QStringLiteral("Single Sequence Data"));
}
