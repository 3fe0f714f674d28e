// A multiple sequences window as a user has it: a view in a child frame of
// an MDI area, shown on the offscreen platform, driven through its controls.
#pragma once

#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "common/RangeDialogInput.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "views/paths/TessalinePathView.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

class CPathWindow {
public:
    CPathWindow()
    {
        m_Area.resize(900, 650);
        m_pView = new CTessalinePathView;
        m_pFrame = m_Area.addSubWindow(m_pView);
        m_pFrame->resize(820, 560);
        m_Area.show();
        m_pFrame->show();
        m_pView->InitialUpdate();
        QApplication::processEvents();
    }

    CTessalinePathView& View() { return *m_pView; }
    CPathDataPage& DataPage() { return m_pView->m_DataPage; }
    QMdiSubWindow& Frame() { return *m_pFrame; }

    void ClickButton(int nId) { QTest::mouseClick(DataPage().GetDlgItemAs<QPushButton>(nId), Qt::LeftButton); }
    QString Field(int nId) const { return m_pView->m_DataPage.GetDlgItemText(nId); }
    bool IsEnabled(int nId) const { return m_pView->m_DataPage.GetDlgItem(nId)->isEnabled(); }

    QTreeView& List() { return *DataPage().m_List; }
    int RowCount() { return List().model()->rowCount(); }
    QString Cell(int nRow, int nColumn) { return List().model()->index(nRow, nColumn).data().toString(); }
    QStringList Column(int nColumn)
    {
        QStringList cells;
        for (int i = 0; i < RowCount(); ++i)
            cells << Cell(i, nColumn);
        return cells;
    }
    QStringList Row(int nRow)
    {
        QStringList cells;
        for (int c = 0; c < List().model()->columnCount(); ++c)
            cells << Cell(nRow, c);
        return cells;
    }
    QStringList Headers()
    {
        QStringList titles;
        for (int c = 0; c < List().model()->columnCount(); ++c)
            titles << List().model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    void ClickHeader(int nColumn)
    {
        QHeaderView* pHeader = List().header();
        const QPoint pt(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2,
                        pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pt);
    }

    // "&Compute" answered with the two texts and OK. With pMessage, a message
    // is expected: the range dialog's refusal (then Cancel follows, as a user
    // would) or the page's; its text goes to *pMessage, and the texts the
    // dialog still showed after it to *pKept.
    void Compute(const QString& first, const QString& last, QString* pMessage = nullptr, QStringList* pKept = nullptr)
    {
        SRangeRefusal refusal;
        AnswerRangeDialog(first, last, nullptr, pMessage == nullptr ? nullptr : &refusal);
        ClickButton(IDC_COMPUTE);
        QApplication::processEvents();
        if (pMessage != nullptr)
            *pMessage = refusal.message;
        if (pKept != nullptr && refusal.bStillOpen)
            *pKept = refusal.kept;
    }
    void CancelCompute(const QString& first, const QString& last)
    {
        AnswerNextModal([=](QWidget* pDialog) {
            TypeInto(pDialog, IDC_FIRST_EDIT, first);
            TypeInto(pDialog, IDC_LAST_EDIT, last);
            ClickDialogButton(pDialog, IDCANCEL);
        });
        ClickButton(IDC_COMPUTE);
    }

private:
    QMdiArea m_Area;
    QMdiSubWindow* m_pFrame;
    CTessalinePathView* m_pView;
};
