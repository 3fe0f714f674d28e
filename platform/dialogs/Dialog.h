// A dialog built from a template: modal (DoModal, OnOK, OnCancel) or modeless
// (Create), including child dialogs that live inside another window, such as
// the pages of a tab control.
#pragma once

#include <QDialog>

struct SDialogTemplate;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int nTemplateId, QWidget* pParent = nullptr);

    // Runs the dialog modally; IDOK or IDCANCEL.
    int DoModal();
    // Creates the dialog modeless inside (child template) or owned by pParent.
    bool Create(QWidget* pParent);

    QWidget* GetDlgItem(int nId) const;
    template <class T>
    T* GetDlgItemAs(int nId) const
    {
        return qobject_cast<T*>(GetDlgItem(nId));
    }
    QString GetDlgItemText(int nId) const;
    void SetDlgItemText(int nId, const QString& text);

    // Closing routes through OnOK and OnCancel, as the buttons and keys do.
    void accept() override;
    void reject() override;

protected:
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnShowWindow(bool bShow);
    virtual void OnSize(int cx, int cy);

    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool IsChild() const;
    void BuildOnce();
    void PlaceAsTemplate(QWidget* pParent);

    const SDialogTemplate* m_pTemplate;
    bool m_bBuilt = false;
};
