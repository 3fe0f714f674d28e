// What the two number dialogs share: edits that take at most MAX_DIGITS
// digits and are wide enough to show them, each text read into a number
// exactly once, when OK is pressed, and a refusal that keeps the dialog open
// with the text as typed.
#pragma once

#include "platform/dialogs/Dialog.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

class CNumberDialog : public CDialog {
    Q_OBJECT
public:
    // The most digits a number typed in may have.
    static constexpr int MAX_DIGITS = 18;

    using CDialog::CDialog;

    // The refusal of a text that is not a whole number.
    static QString NotANumberMessage();
    // How a number edit's text reads: empty is 0, a decimal signed 64-bit
    // integer is itself; anything else (other characters, a value out of
    // range) is no number.
    static std::optional<int64_t> ParseNumberText(const QString& text);

protected:
    // Shows each text in its edit, the first one selected as the dialog
    // opens. An edit
    // takes MAX_DIGITS digits, or the whole text when it is longer, so a
    // number handed in is never cut short. Edits too narrow for MAX_DIGITS
    // digits grow, and the controls right of them move over.
    void InitNumberEdits(std::initializer_list<std::pair<int, QString>> edits);
    // The number edit nId shows; an empty edit reads as 0. Anything else
    // that is not a decimal 64-bit integer is refused with a message.
    std::optional<int64_t> ReadNumberEdit(int nId);
    // Shows message, then gives edit nId the focus with its text selected.
    void RefuseEdit(int nId, const QString& message);
    // A caller's verdict on the number of edit nId: true for an empty
    // refusal, else the refusal is shown and the dialog stays open.
    bool PassesCheck(int nId, const QString& refusal);

private:
    void WidenNumberEdits(const QList<int>& ids);
};
