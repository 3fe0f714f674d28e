// The one conversion of a computed coordinate to a pixel, shared by the
// layout, the scales, the mapping and the turned texts.
#pragma once

// Truncates toward zero into the range of usable coordinates; NaN gives 0.
int TruncPixel(double dValue);
