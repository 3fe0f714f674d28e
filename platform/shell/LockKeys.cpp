/*
 * Reads whether Caps, Num or Scroll Lock is on: on Windows from the key's toggle bit, under X11
 * from the keyboard extension's named indicator, and on any other build it gives no answer.
 */
#include "platform/shell/LockKeys.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(TESSALINE_HAVE_XKB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#include <X11/XKBlib.h>
#endif

#ifdef Q_OS_WIN

std::optional<bool> LockKeyState(ELockKey eKey)
{
    const int nKey = eKey == ELockKey::Caps ? VK_CAPITAL : eKey == ELockKey::Num ? VK_NUMLOCK : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, set while the lock is on.
    return (GetKeyState(nKey) & 1) != 0;
}

#elif defined(TESSALINE_HAVE_XKB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1

// The X keyboard extension knows its indicators by name.
std::optional<bool> LockKeyState(ELockKey eKey)
{
    // Without an application or an X11 display, as on Wayland or offscreen, there is no answer.
    const auto* pX11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 != nullptr ? pX11->display() : nullptr;
    if (pDisplay == nullptr)
        return std::nullopt;
    const char* pszName = eKey == ELockKey::Caps ? "Caps Lock" : eKey == ELockKey::Num ? "Num Lock" : "Scroll Lock";
    // True asks only for an atom that already exists, so an unknown indicator name gives 0 and no
    // answer.
    const Atom indicator = XInternAtom(pDisplay, pszName, True);
    Bool bOn = False;
    if (indicator == 0 || !XkbGetNamedIndicator(pDisplay, indicator, nullptr, &bOn, nullptr, nullptr))
        return std::nullopt;
    return bOn != False;
}

#else

std::optional<bool> LockKeyState(ELockKey)
{
    return std::nullopt;
}

#endif
