// "Get Sequence Start Number": asks for the start of a single sequence.
#pragma once

#include "platform/Dialog.h"

class CStartNumberDialog : public CDialog {
    Q_OBJECT
public:
    static constexpr int MAX_DIGITS = 18;

    explicit CStartNumberDialog(QWidget* pParent = nullptr);

    QString m_strStart;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
