// CTextSave: draws text on a transparent background in a font and colour
// for as long as it lives, then gives the context back its own.
#pragma once

#include "platform/drawing/DrawContext.h"

class CTextSave {
public:
    CTextSave(CDrawContext& dc, const CFont& font, COLORREF crText)
        : m_dc(dc)
        , m_nOldMode(dc.SetBkMode(TRANSPARENT))
        , m_FontOld(dc.SelectObject(font))
        , m_crOld(dc.SetTextColor(crText))
    {}
    CTextSave(const CTextSave&) = delete;
    CTextSave& operator=(const CTextSave&) = delete;
    ~CTextSave()
    {
        m_dc.SetTextColor(m_crOld);
        m_dc.SelectObject(m_FontOld);
        m_dc.SetBkMode(m_nOldMode);
    }

private:
    CDrawContext& m_dc;
    int m_nOldMode;
    CFont m_FontOld;
    COLORREF m_crOld;
};
