// "Get First and Last Number": asks for a first and a last number. Both must
// be given and Last may not lie below First; when a maximum range is set, a
// pair further apart than that is refused too.
#pragma once

#include "views/common/NumberDialog.h"

#include <functional>

class CRangeDialog : public CNumberDialog {
    Q_OBJECT
public:
    explicit CRangeDialog(QWidget* pParent = nullptr);

    // The texts shown when the dialog opens; OK keeps the texts it took.
    QString m_strFirst = QStringLiteral("1");
    QString m_strLast = QStringLiteral("1000");
    // The numbers OK took, as checked; set only when DoModal returns IDOK.
    int64_t m_nFirst = 1;
    int64_t m_nLast = 1000;
    // The largest Last - First accepted; 0 for no limit. Set by the caller.
    int m_nMaxRange = 0;
    // The caller's verdict on a range that passed the dialog's own checks:
    // the message that refuses its first number, or an empty text. A refused
    // range keeps the dialog open. Optional.
    std::function<QString(int64_t nFirst, int64_t nLast)> m_fnCheckFirst;

    // True when last - first, over the whole 64-bit values, exceeds the limit.
    static bool ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange);
    // The refusal of a range wider than nMaxRange.
    static QString RangeMessage(int nMaxRange);
    // The refusals of an empty edit and of a Last below First.
    static QString MissingFirstMessage();
    static QString MissingLastMessage();
    static QString LastBelowFirstMessage();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The number of edit nId; an empty edit is refused with message.
    std::optional<int64_t> ReadFilledEdit(int nId, const QString& message);
    // The dialog's own checks of a range; true when it passes them.
    bool CheckRange(int64_t nFirst, int64_t nLast);
};
