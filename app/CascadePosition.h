// Where a new child window opens, as a multiple-document program places it:
// one step down and right from the window opened last, wrapping back to the
// top where it would pass the area's bottom or right edge (each new diagonal
// one step further right, back at the left edge when that passes too), and
// never exactly where another window already sits, while a free place exists.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

#include <optional>

// last: the top-left corner of the window opened last, if it has one in the
// area; taken: the top-left corners of the windows there; size: the new
// window's size; area: the size of the area; nStep: the offset of one step.
QPoint NextCascadePosition(std::optional<QPoint> last, const QList<QPoint>& taken, QSize size, QSize area, int nStep);
