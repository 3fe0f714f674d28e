// A view whose controls come from a dialog template; it fills a child frame.
// OnInitialUpdate runs once, after the view has been placed in its frame.
#pragma once

#include <QWidget>

class CFormView : public QWidget {
    Q_OBJECT
public:
    explicit CFormView(int nTemplateId, QWidget* pParent = nullptr);

    // Called by the frame once it holds the view; runs OnInitialUpdate once.
    void InitialUpdate();

    QWidget* GetDlgItem(int nId) const;
    QString GetDlgItemText(int nId) const;
    void SetDlgItemText(int nId, const QString& text);
    template <class T>
    T* GetDlgItemAs(int nId) const
    {
        return qobject_cast<T*>(GetDlgItem(nId));
    }
    // The frame window around the view (the child frame), or the view's window.
    QWidget* GetParentFrame() const;
    void SetFrameCaption(const QString& caption);

protected:
    virtual void OnInitialUpdate() {}
    virtual void OnSize(int, int) {}
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool m_bInitialUpdateDone = false;
};
