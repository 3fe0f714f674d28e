/*
 * Turns a menu template into QMenus whose items are actions the caller supplies, and keeps a
 * command number on each action as a dynamic property.
 */
#include "platform/shell/MenuBuilder.h"

#include "res/Menus.h"

#include <QAction>
#include <QMenu>

namespace {
const char* const COMMAND_PROPERTY = "command";
}

QList<QMenu*> BuildMenuPopups(int nMenuId, QWidget* pParent, const std::function<QAction*(const SMenuItem&)>& actionFor)
{
    QList<QMenu*> popups;
    const SMenuTemplate* pTemplate = FindMenuTemplate(nMenuId);
    if (pTemplate == nullptr)
        return popups;
    for (const SMenuPopup& popup : pTemplate->popups) {
        auto* pMenu = new QMenu(QString::fromUtf8(popup.pszText), pParent);
        for (const SMenuItem& item : popup.items) {
            // A null text marks a separator row.
            if (item.pszText == nullptr)
                pMenu->addSeparator();
            else
                pMenu->addAction(actionFor(item));
        }
        popups.append(pMenu);
    }
    return popups;
}

int CommandOf(const QAction* pAction)
{
    // An action without the property converts to 0, the same answer as a null action.
    return pAction != nullptr ? pAction->property(COMMAND_PROPERTY).toInt() : 0;
}

void SetCommandOf(QAction* pAction, int nCommand)
{
    pAction->setProperty(COMMAND_PROPERTY, nCommand);
}
