// COffScreenPass: one drawing pass that, when asked and when the memory for
// it can be had, builds the picture of the target's clip box in memory and
// copies it in one piece; otherwise it draws straight to the target.
#pragma once

#include "platform/drawing/DrawContext.h"
#include "platform/drawing/MemoryDrawContext.h"

#include <memory>

class COffScreenPass {
public:
    COffScreenPass(CDrawContext& dcTarget, bool bMemDraw);
    COffScreenPass(const COffScreenPass&) = delete;
    COffScreenPass& operator=(const COffScreenPass&) = delete;
    ~COffScreenPass();

    // Where the pass draws; it keeps the target's coordinates.
    CDrawContext& Dc() { return m_pMemDC ? *m_pMemDC : m_dcTarget; }
    // Copies the off-screen picture to the target (nothing when drawing
    // went straight there) and ends the off-screen part.
    void CopyToTarget();

private:
    bool Begin();
    void Release();

    CDrawContext& m_dcTarget;
    CRect m_rcClip;
    std::unique_ptr<CBitmap> m_pBitmap;
    CBitmap* m_pOldBitmap = nullptr;
    std::unique_ptr<CMemoryDrawContext> m_pMemDC;
};
