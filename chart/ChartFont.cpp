/*
 * Builds the font for one kind of chart text. Each kind shares one face and quality, and
 * TEXT_WEIGHTS chooses the weight.
 */
#include "chart/ChartFont.h"

namespace {

constexpr int TEXT_WEIGHTS[TEXT_KINDS] = {FW_BOLD, FW_BOLD, FW_MEDIUM};

}  // namespace

std::optional<CFont> ChartFont(ETextKind nKind, int nHeight, int nEscapement)
{
    LOGFONT lf;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lf.lfFaceName = "Ariel";
    lf.lfHeight = nHeight;
    // nKind indexes TEXT_WEIGHTS, so it must lie below TEXT_KINDS.
    lf.lfWeight = TEXT_WEIGHTS[nKind];
    lf.lfEscapement = nEscapement;
    // Orientation follows escapement so the characters turn with the line.
    lf.lfOrientation = nEscapement;
    CFont font;
    if (!font.CreateFontIndirect(lf))
        return std::nullopt;
    return font;
}
