// A view whose controls come from a dialog template; it fills a child frame.
// The controls sit on a form widget inside the view, which scrolls: the form
// is never smaller than its template, so a window smaller than the form
// shows scroll bars instead of cutting controls off, and a larger window
// gives the form the whole room. OnInitialUpdate runs once, after the view
// has been placed in its frame.
#pragma once

#include <QScrollArea>

class CFormView : public QScrollArea {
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

    // The widget that holds the controls, and its smallest size: the
    // template's, or more where the view's pages need more.
    QWidget* Form() const { return m_pForm; }
    QSize FormMinimumSize() const;

protected:
    virtual void OnInitialUpdate() {}
    // The form's size, whenever it changes (not the visible part of it).
    virtual void OnSize(int, int) {}

    // Makes the form at least this large (the room a tab page needs).
    void EnsureFormMinimumSize(const QSize& size);
    // A control's template rectangle grown right and down by as much as the
    // form is now larger than its template: lists and tab controls take the
    // room the window gives, fixed controls keep their place.
    QRect GrownWithForm(const QWidget* pControl) const;

private:
    QWidget* m_pForm;
    QSize m_TemplateSize;
    bool m_bInitialUpdateDone = false;
};
