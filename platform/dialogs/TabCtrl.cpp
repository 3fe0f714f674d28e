/*
 * Holds a QTabBar child, a list of item parameters kept parallel to its tabs, and a cached
 * selection, and draws the page frame itself. InsertItem and SetCurSel block the bar's signals, so
 * only changes made elsewhere, such as clicks, reach OnCurrentChanged. It emits SelChanging while
 * GetCurSel still gives the old item, then stores the new one and emits SelChange.
 */
#include "platform/dialogs/TabCtrl.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

CTabCtrl::CTabCtrl(QWidget* pParent)
    : QWidget(pParent)
    , m_pTabBar(new QTabBar(this))
{
    m_pTabBar->setDrawBase(false);
    m_pTabBar->setExpanding(false);
    connect(m_pTabBar, &QTabBar::currentChanged, this, &CTabCtrl::OnCurrentChanged);
}

int CTabCtrl::InsertItem(int nIndex, const QString& text, QWidget* pParam)
{
    const QSignalBlocker blocker(m_pTabBar);
    // The bar appends an out-of-range index, so the parameter goes in at the returned index to
    // stay beside its tab.
    const int index = m_pTabBar->insertTab(nIndex, text);
    m_Params.insert(index, pParam);
    // Inserting into an empty bar makes the new tab current with no signal, so the selection is
    // read back.
    m_nCurSel = m_pTabBar->currentIndex();
    m_pTabBar->resize(m_pTabBar->sizeHint().width(), m_pTabBar->sizeHint().height());
    return index;
}

int CTabCtrl::GetItemCount() const
{
    return m_pTabBar->count();
}

QWidget* CTabCtrl::GetItemParam(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_Params.size() ? m_Params[nIndex] : nullptr;
}

void CTabCtrl::SetCurSel(int nIndex)
{
    const QSignalBlocker blocker(m_pTabBar);
    m_pTabBar->setCurrentIndex(nIndex);
    m_nCurSel = m_pTabBar->currentIndex();
}

void CTabCtrl::OnCurrentChanged(int nIndex)
{
    emit SelChanging();
    m_nCurSel = nIndex;
    emit SelChange();
}

void CTabCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pTabBar->resize(qMin(width(), m_pTabBar->sizeHint().width()), m_pTabBar->sizeHint().height());
}

void CTabCtrl::paintEvent(QPaintEvent*)
{
    // The frame of the page area, just below the tabs.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, m_pTabBar->height() - 1, 0, 0);
    option.tabBarSize = m_pTabBar->size();
    option.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
