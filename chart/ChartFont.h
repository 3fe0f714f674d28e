// The fonts of a chart's texts, one face for all, bold titles and medium
// values; the layout measures the values with the same font the painter
// draws them in.
#pragma once

#include "platform/drawing/DrawObjects.h"

#include <optional>

enum ETextKind { TITLE_TEXT, AXIS_TITLE_TEXT, VALUE_TEXT, TEXT_KINDS };

// The font of nKind nHeight high (negative: character height), turned by
// nEscapement tenths of a degree; none when it cannot be made.
std::optional<CFont> ChartFont(ETextKind nKind, int nHeight, int nEscapement);
