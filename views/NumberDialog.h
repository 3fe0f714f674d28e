// What the two number dialogs share: edits that take at most MAX_DIGITS
// digits, and each text read into a number exactly once, when OK is pressed.
#pragma once

#include "platform/Dialog.h"

#include <cstdint>
#include <optional>

class CNumberDialog : public CDialog {
    Q_OBJECT
public:
    // The most digits a number typed in may have.
    static constexpr int MAX_DIGITS = 18;

    using CDialog::CDialog;

    // The refusal of a text that is not a whole number.
    static QString NotANumberMessage();

protected:
    // Shows text in edit nId. The edit takes MAX_DIGITS digits, or the whole
    // text when it is longer, so a number handed in is never cut short.
    void InitNumberEdit(int nId, const QString& text);
    // The number edit nId shows; an empty edit reads as 0. Anything else
    // that is not a decimal 64-bit integer is refused with a message, and
    // the edit gets the focus.
    std::optional<int64_t> ReadNumberEdit(int nId);
};
