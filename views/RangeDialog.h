// "Get First and Last Number": asks for a first and a last number as text and,
// when a maximum range is set, refuses a pair further apart than that.
#pragma once

#include "platform/Dialog.h"

class CRangeDialog : public CDialog {
    Q_OBJECT
public:
    // The most digits either number may have.
    static constexpr int MAX_DIGITS = 18;

    explicit CRangeDialog(QWidget* pParent = nullptr);

    QString m_strFirst = QStringLiteral("1");
    QString m_strLast = QStringLiteral("1000");
    // The largest Last - First accepted; 0 for no limit. Set by the caller.
    int m_nMaxRange = 0;

    // True when last - first, over the whole 64-bit values, exceeds the limit.
    static bool ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange);
    // The refusal of a range wider than nMaxRange.
    static QString RangeMessage(int nMaxRange);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
