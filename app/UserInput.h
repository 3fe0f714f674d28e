// The user's input among a window's events, as the frames tell it apart: keys,
// mouse buttons, and double-clicks, which act as commands of their own.
#pragma once

#include <QEvent>

enum class EUserInput { None, Key, MouseButton, DoubleClick };

// Mouse events of the window's frame (title bar, borders) count as the
// client area's do.
EUserInput UserInputOf(QEvent::Type type);
