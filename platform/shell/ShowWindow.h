// Show states by their classic numbers, applied to a top-level window or an
// MDI child.
#pragma once

class QWidget;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_RESTORE = 9;
constexpr int SW_FRAME_DEFAULT = -1;  // a frame's default show state: the platform chooses

// True for the show states that minimize a window (2, 6, 7).
bool IsMinimizedShowState(int nCmdShow);

// Hides, minimizes, maximizes, restores or shows the window as nCmdShow says.
void ShowWindow(QWidget* pWnd, int nCmdShow);

// The show state a window is in now: 2 minimized, 3 maximized, 1 otherwise.
int CurrentShowState(const QWidget* pWnd);
