// "Get First and Last Number": asks for a first and a last number and, when a
// maximum range is set, refuses a pair further apart than that.
#pragma once

#include "views/NumberDialog.h"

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

    // True when last - first, over the whole 64-bit values, exceeds the limit.
    static bool ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange);
    // The refusal of a range wider than nMaxRange.
    static QString RangeMessage(int nMaxRange);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
