/*
 * Draws off-screen by opening a QPainter on the selected bitmap's image and attaching it to the
 * context; Release detaches and ends that painter before each new selection and on destruction.
 */
#include "platform/drawing/MemoryDrawContext.h"

CMemoryDrawContext::~CMemoryDrawContext()
{
    Release();
}

bool CMemoryDrawContext::CreateCompatibleDC(const CDrawContext& target)
{
    SetPixelRatio(target.GetPixelRatio());
    SetDrawLog(target.GetDrawLog());
    return true;
}

CBitmap* CMemoryDrawContext::SelectObject(CBitmap* pBitmap)
{
    CBitmap* pOld = m_pBitmap;
    // The painter is ended before it begins on the new image, since a QPainter paints on one
    // device at a time.
    Release();
    m_pBitmap = pBitmap;
    if (!pBitmap || !pBitmap->IsCreated())
        return pOld;
    const CSize size = pBitmap->GetSize();
    m_rcDevice = CRect(0, 0, size.cx, size.cy);
    if (m_Painter.begin(&pBitmap->GetImage()))
        Attach(&m_Painter);
    return pOld;
}

void CMemoryDrawContext::Release()
{
    Attach(nullptr);
    if (m_Painter.isActive())
        m_Painter.end();
    m_pBitmap = nullptr;
    m_rcDevice = CRect();
}
