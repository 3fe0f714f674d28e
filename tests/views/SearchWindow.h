// A record-search window as a user has it: the view in a child frame of an
// MDI area, shown on the offscreen platform, driven through its controls.
#pragma once

#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "common/RangeDialogInput.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "views/maxima/TessalineView.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <memory>

// Generous: the tests also run under the thread sanitizer on a loaded machine.
constexpr int SEARCH_WAIT_MS = 120000;

// A view whose search goes through a run with a test seam of its own.
template <class TRun>
class CViewWithRun : public CTessalineView {
public:
    CViewWithRun()
        : CViewWithRun(new TRun)
    {}
    TRun& Run() { return *m_pTestRun; }

private:
    explicit CViewWithRun(TRun* pRun)
        : CTessalineView(std::unique_ptr<CSearchRun>(pRun))
        , m_pTestRun(pRun)
    {}
    TRun* m_pTestRun;
};

template <class TView = CTessalineView>
class CSearchWindow {
public:
    explicit CSearchWindow(QMdiArea* pArea = nullptr)
    {
        if (pArea == nullptr) {
            m_pOwnArea = std::make_unique<QMdiArea>();
            pArea = m_pOwnArea.get();
            pArea->resize(900, 650);
        }
        m_pView = new TView;
        m_pFrame = pArea->addSubWindow(m_pView);
        m_pFrame->resize(820, 560);
        pArea->show();
        m_pFrame->show();
        m_pView->InitialUpdate();
        QApplication::processEvents();
    }

    TView& View() { return *m_pView; }
    QPointer<TView> ViewPointer() { return m_pView.data(); }
    QMdiSubWindow& Frame() { return *m_pFrame; }

    QString Text(int nId) const { return m_pView->GetDlgItemText(nId); }
    bool IsEnabled(int nId) const { return m_pView->GetDlgItem(nId)->isEnabled(); }
    void Click(int nId) { QTest::mouseClick(m_pView->template GetDlgItemAs<QPushButton>(nId), Qt::LeftButton); }
    QTreeView& List(int nId) { return *m_pView->template GetDlgItemAs<QTreeView>(nId); }

    // The rows of list nId as "number|value".
    QStringList Rows(int nId)
    {
        const QAbstractItemModel* pModel = List(nId).model();
        QStringList rows;
        for (int i = 0; i < pModel->rowCount(); ++i)
            rows << pModel->index(i, 0).data().toString() + '|' + pModel->index(i, 1).data().toString();
        return rows;
    }

    // Start answered with the two texts and OK; with pFirst and pLast, the
    // texts the dialog opened with are kept there.
    void Start(const QString& first, const QString& last, QString* pFirst = nullptr, QString* pLast = nullptr)
    {
        QStringList opened;
        AnswerRangeDialog(first, last, &opened);
        Click(IDC_START);
        if (pFirst != nullptr && !opened.isEmpty())
            *pFirst = opened[0];
        if (pLast != nullptr && !opened.isEmpty())
            *pLast = opened[1];
    }
    void Stop() { Click(IDC_STOP); }

    // Until the search has ended by itself (Start enabled again).
    bool WaitUntilIdle()
    {
        return QTest::qWaitFor([this]() { return IsEnabled(IDC_START); }, SEARCH_WAIT_MS);
    }
    bool WaitForRows(int nId, int nRows)
    {
        return QTest::qWaitFor([this, nId, nRows]() { return Rows(nId).size() >= nRows; }, SEARCH_WAIT_MS);
    }

    // The command as the main frame routes it to the active view.
    void ShowCurrentNumber() { m_pView->OnCmdMsg(ID_SHOW_CURRENT_NUMBER, nullptr); }
    bool ShowCurrentNumberEnabled()
    {
        SCmdUI ui;
        return m_pView->OnCmdMsg(ID_SHOW_CURRENT_NUMBER, &ui) && ui.bEnable;
    }

private:
    std::unique_ptr<QMdiArea> m_pOwnArea;
    QMdiSubWindow* m_pFrame;
    QPointer<TView> m_pView;
};
