/*
 * Maps the classic show numbers onto QWidget's show calls and back; the three minimizing numbers
 * are tested first, and any number not named in the switch, SW_SHOW and SW_FRAME_DEFAULT among
 * them, just shows the window.
 */
#include "platform/shell/ShowWindow.h"

#include <QWidget>

bool IsMinimizedShowState(int nCmdShow)
{
    return nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINNOACTIVE;
}

void ShowWindow(QWidget* pWnd, int nCmdShow)
{
    if (IsMinimizedShowState(nCmdShow)) {
        pWnd->showMinimized();
        return;
    }
    switch (nCmdShow) {
    case SW_HIDE:
        pWnd->hide();
        break;
    case SW_SHOWMAXIMIZED:
        pWnd->showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        pWnd->showNormal();
        break;
    default:
        pWnd->show();
        break;
    }
}

int CurrentShowState(const QWidget* pWnd)
{
    if (pWnd->isMinimized())
        return SW_SHOWMINIMIZED;
    if (pWnd->isMaximized())
        return SW_SHOWMAXIMIZED;
    return SW_SHOWNORMAL;
}
