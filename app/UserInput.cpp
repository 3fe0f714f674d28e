/*
 * Sorts a Qt event type into the kind of user input it is. Presses and releases count alike,
 * double-clicks are kept apart from single button events, and every other type, mouse moves
 * included, gives None.
 */
#include "app/UserInput.h"

EUserInput UserInputOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return EUserInput::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
        return EUserInput::MouseButton;
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return EUserInput::DoubleClick;
    default:
        return EUserInput::None;
    }
}
