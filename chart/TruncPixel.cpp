#include "chart/TruncPixel.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates beyond this are clamped: far outside any window, and safe to
// add margins to without overflow.
constexpr double PIXEL_LIMIT = 1 << 27;

}  // namespace

int TruncPixel(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    return static_cast<int>(std::clamp(dValue, -PIXEL_LIMIT, PIXEL_LIMIT));
}
