/*
 * Maps show-command numbers onto Qt's show calls and reads a widget's state back as one of three
 * of them.
 */
#include "platform/ShowWindow.h"

#include <QWidget>

void ShowWindow(QWidget* pWnd, int nCmdShow)
{
    switch (nCmdShow) {
    case SW_HIDE:
        pWnd->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        pWnd->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        pWnd->showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        pWnd->showNormal();
        break;
    // Any command not listed just shows the widget in its current state.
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
