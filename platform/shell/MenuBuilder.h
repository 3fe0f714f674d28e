// Menus from the menu resources: one QMenu per popup, its items the actions
// that the caller keeps per command number (one action serves a command in
// every menu, so its state is set once).
#pragma once

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;
struct SMenuItem;

// The popups of menu nMenuId, parented to pParent, in resource order; empty
// when there is no such menu. actionFor(item) gives each item's action.
QList<QMenu*> BuildMenuPopups(int nMenuId, QWidget* pParent,
                              const std::function<QAction*(const SMenuItem&)>& actionFor);

// The command number an action carries, or 0.
int CommandOf(const QAction* pAction);
void SetCommandOf(QAction* pAction, int nCommand);
