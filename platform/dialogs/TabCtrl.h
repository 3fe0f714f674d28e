// A tab control in the manner of the classic one: a strip of tabs, each item
// carrying a parameter (the page it shows), and two notifications: one while
// the selection is about to change (the old item is still current) and one
// after it has changed. Pages are children of this widget, placed by their
// owners; the control itself only draws the strip and the frame.
#pragma once

#include <QWidget>

class QTabBar;

class CTabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CTabCtrl(QWidget* pParent = nullptr);

    // Inserts an item without any notification, as the classic control does.
    int InsertItem(int nIndex, const QString& text, QWidget* pParam);
    int GetItemCount() const;
    QWidget* GetItemParam(int nIndex) const;
    int GetCurSel() const { return m_nCurSel; }
    // Selects an item programmatically; no notification is sent.
    void SetCurSel(int nIndex);
    QTabBar* TabBar() const { return m_pTabBar; }

signals:
    void SelChanging();
    void SelChange();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnCurrentChanged(int nIndex);

    QTabBar* m_pTabBar;
    QList<QWidget*> m_Params;
    int m_nCurSel = -1;
};
