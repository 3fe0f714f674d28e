// The items of a context menu as a user sees them: open() makes the menu
// pop up, and the texts of its actions (" (grayed)" after a disabled one)
// are taken before it is closed again. Empty when no menu comes.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

inline QStringList PopupMenuTexts(const std::function<void()>& open, int nWaitMs = 1000)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts, nWaitMs]() {
        if (!QTest::qWaitFor([]() { return QApplication::activePopupWidget() != nullptr; }, nWaitMs))
            return;
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* pAction : pMenu->actions())
                texts << pAction->text() + (pAction->isEnabled() ? QString() : QStringLiteral(" (grayed)"));
            pMenu->close();
        }
    });
    open();
    QApplication::processEvents();
    return texts;
}
