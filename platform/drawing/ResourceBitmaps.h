// The program's bitmaps by resource number (145 the stone tile, 146 the
// logo), compiled in from res/tessaline.qrc.
#pragma once

#include "platform/drawing/DrawObjects.h"

// Loads bitmap nId into bitmap, in a format a memory context can draw from;
// false (and bitmap left empty) when there is no such bitmap.
bool LoadResourceBitmap(CBitmap& bitmap, int nId);
