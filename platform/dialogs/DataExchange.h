// Binding a dialog's control to an object of the program's own class
// (DDX_Control): the object takes the place of the control built from the
// template - its number, rectangle, text, font, place in the stacking order
// and visibility - and the built one goes away. An object with a
// PreSubclassWindow member has it run once it is in place.
#pragma once

#include <QWidget>

// Moves control into the place of control nId of pHost; false when pHost has
// no such control (control is then left as it was).
bool ReplaceDlgItem(QWidget* pHost, int nId, QWidget& control);

template <class TControl>
bool DDX_Control(QWidget* pHost, int nId, TControl& control)
{
    if (!ReplaceDlgItem(pHost, nId, control))
        return false;
    if constexpr (requires { control.PreSubclassWindow(); })
        control.PreSubclassWindow();
    return true;
}
