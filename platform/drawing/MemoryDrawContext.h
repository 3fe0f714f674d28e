// CMemoryDrawContext: an off-screen context that draws into the bitmap
// selected into it. Until a bitmap is selected it draws nothing.
#pragma once

#include "platform/drawing/DrawContext.h"

#include <QPainter>

class CMemoryDrawContext : public CDrawContext {
public:
    CMemoryDrawContext() = default;
    ~CMemoryDrawContext();

    // Takes over what makes the pictures match the target: its pixel ratio,
    // and its draw log, so that off-screen drawing is logged with the rest.
    bool CreateCompatibleDC(const CDrawContext& target);

    using CDrawContext::SelectObject;
    // Draws into pBitmap from now on (null: into nothing); returns the bitmap
    // it displaces, null at first.
    CBitmap* SelectObject(CBitmap* pBitmap);

private:
    void Release();

    QPainter m_Painter;
    CBitmap* m_pBitmap = nullptr;
};
