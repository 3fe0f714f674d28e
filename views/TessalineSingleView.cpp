/*
 * Builds the single sequence view's pages around the shared sequence record. It raises a serial
 * each time a start number is computed successfully.
 */
#include "views/TessalineSingleView.h"

#include "platform/TabCtrl.h"
#include "res/resource.h"

CTessalineSingleView::CTessalineSingleView(QWidget* pParent)
    : CTabbedView(IDD_SINGLE_VIEW, pParent)
    , m_DataPage(*this)
    , m_GraphPage(*this)
{}

ESequenceResult CTessalineSingleView::ComputeSequence(int64_t nStart)
{
    const ESequenceResult eResult = m_Sequence.Compute(nStart);
    // Any result other than Ok leaves the serial unchanged.
    if (eResult == ESequenceResult::Ok)
        ++m_nSequenceSerial;
    return eResult;
}

void CTessalineSingleView::OnInitialUpdate()
{
    InitPages(m_DataPage, QStringLiteral("Sequence Data"), m_GraphPage, QStringLiteral("Sequence Graph"),
              QStringLiteral("Single Sequence Data"));
}
