// The program's icons by resource number (128 the program, 134, 135 and 129
// the three kinds of window), drawn at every size asked for.
#pragma once

#include <QIcon>

class QPainter;

// The icon with the number nId; a null icon when there is none.
QIcon AfxLoadIcon(int nId);

// Draws icon nId as a square of nSize pixels at the painter's origin, on any
// paint device (the program's window icons and the installed icon files
// share this one drawing). False when there is no such icon.
bool PaintIcon(QPainter& dc, int nId, int nSize);
