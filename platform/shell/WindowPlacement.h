// A window's placement as the classic ten-field record, its text form
// "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", and reading it from and applying it to a
// top-level window. The minimized and maximized positions are not known on
// every window system; they are -1 when Qt cannot tell them.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

constexpr unsigned WPF_RESTORETOMAXIMIZED = 2;

struct SWindowPlacement {
    unsigned nFlags = 0;
    unsigned nShowCmd = 1;
    int xMinPosition = -1, yMinPosition = -1;
    int xMaxPosition = -1, yMaxPosition = -1;
    int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;  // the normal rectangle

    QRect NormalRect() const;
    bool operator==(const SWindowPlacement&) const = default;
};

QString FormatPlacement(const SWindowPlacement& wp);
// True only for exactly ten comma-separated integers.
bool ParsePlacement(const QString& text, SWindowPlacement& wp);

// The placement of a top-level window now: flags 2 when it is maximized (not
// when it is minimized, whatever it would be restored to), its
// show state, and its normal (restored) rectangle without the decorations.
SWindowPlacement GetWindowPlacement(const QWidget* pWnd);
// Gives the window the placement's normal rectangle, fitted onto its screen
// (PullOntoNearestScreen); showing is left to the caller.
void SetWindowPlacement(QWidget* pWnd, const SWindowPlacement& wp);
// rc fitted onto the work area it lands on (the one it covers most, else
// the nearest): shrunk to fit, and moved wholly onto it when it was shrunk
// or its top-left corner lies off it; else (partly off, corner on) as it is.
QRect PullOntoNearestScreen(const QRect& rc, const QList<QRect>& screens);
