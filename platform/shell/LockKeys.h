// The state of the keyboard's lock keys, for the status bar's indicators.
#pragma once

#include <optional>

enum class ELockKey { Caps, Num, Scroll };

// On or off; nothing where the platform cannot tell (Wayland, offscreen).
std::optional<bool> LockKeyState(ELockKey eKey);
