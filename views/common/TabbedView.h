// A form view whose tab control (1005) holds pages: AddPage inserts a tab that
// carries its page; leaving a tab hides its page, entering one shows it.
#pragma once

#include "platform/dialogs/FormView.h"

#include <QMargins>

class CTabCtrl;
class CTabPage;

class CTabbedView : public CFormView {
    Q_OBJECT
public:
    explicit CTabbedView(int nTemplateId, QWidget* pParent = nullptr);

    // The form grows, where it must, to give the page its template's room.
    void AddPage(int nIndex, const QString& title, CTabPage* pPage);
    // The set-up of a view with a data page and a graph page: both pages
    // created in the tab control, tab 0 the data page (shown), tab 1 the
    // graph page, and the frame's caption.
    void InitPages(CTabPage& dataPage, const QString& strDataTitle, CTabPage& graphPage, const QString& strGraphTitle,
                   const QString& strCaption);
    CTabCtrl* TabCtrl() const { return m_pTabCtrl; }
    // Selects a tab the way a click does, with both notifications.
    void SelectTab(int nIndex);

    // The gaps between the form's edges and the tab control.
    static constexpr QMargins TAB_MARGINS{10, 10, 10, 10};

protected:
    // The tab control at 10, 10 with the view's size less 20 each way, then
    // every page that exists placed in it.
    void OnSize(int cx, int cy) override;
    void PlaceTabCtrl(int cx, int cy);
    void OnTabSelChanging();
    void OnTabSelChange();

    CTabCtrl* m_pTabCtrl;
};
