// "Get Sequence Start Number": asks for the start of a single sequence.
#pragma once

#include "views/common/NumberDialog.h"

#include <functional>

class CStartNumberDialog : public CNumberDialog {
    Q_OBJECT
public:
    explicit CStartNumberDialog(QWidget* pParent = nullptr);

    // The text shown when the dialog opens; OK keeps the text it took.
    QString m_strStart;
    // The number OK took; set only when DoModal returns IDOK.
    int64_t m_nStart = 0;
    // The caller's verdict on a start: the message that refuses it, or an
    // empty text. A refused start keeps the dialog open. Optional.
    std::function<QString(int64_t nStart)> m_fnCheckStart;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
