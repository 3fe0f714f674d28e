// "Get Sequence Start Number": asks for the start of a single sequence.
#pragma once

#include "views/NumberDialog.h"

class CStartNumberDialog : public CNumberDialog {
    Q_OBJECT
public:
    explicit CStartNumberDialog(QWidget* pParent = nullptr);

    // The text shown when the dialog opens; OK keeps the text it took.
    QString m_strStart;
    // The number OK took; set only when DoModal returns IDOK.
    int64_t m_nStart = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
