/*
 * Draws a pass either straight to the target or into a memory bitmap the size of the target's clip
 * box. CopyToTarget copies that bitmap back, and the destructor releases it if no copy was made.
 */
#include "chart/OffScreenPass.h"

COffScreenPass::COffScreenPass(CDrawContext& dcTarget, bool bMemDraw)
    : m_dcTarget(dcTarget)
{
    if (bMemDraw)
        Begin();
}

COffScreenPass::~COffScreenPass()
{
    Release();
}

bool COffScreenPass::Begin()
{
    m_rcClip = m_dcTarget.GetClipBox();
    auto pMemDC = std::make_unique<CMemoryDrawContext>();
    auto pBitmap = std::make_unique<CBitmap>();
    // On failure the unique pointers free what was made and m_pMemDC stays null, so Dc() draws
    // straight to the target.
    if (!pMemDC->CreateCompatibleDC(m_dcTarget)
        || !pBitmap->CreateCompatibleBitmap(m_dcTarget, m_rcClip.Width(), m_rcClip.Height()))
        return false;
    m_pOldBitmap = pMemDC->SelectObject(pBitmap.get());
    // With the origin at the clip box's corner, drawing in target coordinates lands at the
    // bitmap's first pixel.
    pMemDC->SetWindowOrg(m_rcClip.left, m_rcClip.top);
    m_pBitmap = std::move(pBitmap);
    m_pMemDC = std::move(pMemDC);
    return true;
}

void COffScreenPass::CopyToTarget()
{
    if (!m_pMemDC)
        return;
    m_dcTarget.BitBlt(m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height(), *m_pMemDC, m_rcClip.left,
                      m_rcClip.top);
    Release();
}

void COffScreenPass::Release()
{
    if (!m_pMemDC)
        return;
    // The old bitmap goes back first, so the bitmap is not destroyed while still selected into the
    // context.
    m_pMemDC->SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_pBitmap.reset();
    m_pMemDC.reset();
}
