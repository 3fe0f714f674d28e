// A single-sequence window driven as a user drives it: the view in a child
// frame of an MDI area, shown offscreen, "&Compute" clicked and the start
// number dialog answered by typing. Message boxes are answered with OK and
// their texts kept, so a test can tell how many appeared.
#pragma once

#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "views/single/TessalineSingleView.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <optional>

// Saves a picture of pWidget to the folder in TESSALINE_PAGE_PNG, if set.
inline void KeepPicture(QWidget* pWidget, const QString& name)
{
    const QByteArray folder = qgetenv("TESSALINE_PAGE_PNG");
    if (!folder.isEmpty())
        pWidget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

class CSingleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pView = new CTessalineSingleView;
        m_pFrame = m_Area.addSubWindow(m_pView);
        m_Area.resize(900, 700);
        m_pFrame->setGeometry(0, 0, 760, 560);
        m_Area.show();
        m_pView->InitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Area));
    }

    CSingleDataPage& DataPage() { return m_pView->m_DataPage; }
    CSingleGraphPage& GraphPage() { return m_pView->m_GraphPage; }
    QTreeView& List() { return *DataPage().m_List; }
    QString Field(int nId) { return DataPage().GetDlgItemText(nId); }
    QString Cell(int nRow, int nColumn) { return List().model()->index(nRow, nColumn).data().toString(); }

    // Clicks "&Compute", types sDigits into the dialog and clicks OK (or
    // Cancel); returns the text the dialog offered. A dialog still open
    // after OK (its message answered by a CMessageBoxWatch) keeps its text
    // in m_strKept and is cancelled.
    QString Compute(const QString& digits, int nButton = IDOK)
    {
        QString offered;
        m_strKept.reset();
        AnswerNextModal([&](QWidget* modal) {
            offered = static_cast<CDialog*>(modal)->GetDlgItemText(IDC_START_EDIT);
            TypeInto(modal, IDC_START_EDIT, digits);
            ClickDialogButton(modal, nButton);
            if (modal->isVisible()) {
                m_strKept = static_cast<CDialog*>(modal)->GetDlgItemText(IDC_START_EDIT);
                ClickDialogButton(modal, IDCANCEL);
            }
        });
        QTest::mouseClick(DataPage().GetDlgItemAs<QPushButton>(IDC_COMPUTE), Qt::LeftButton);
        return offered;
    }

    // Clicks the tab as a user does and lets its page show and paint.
    void ClickTab(int nIndex)
    {
        QTabBar* pBar = m_pView->TabCtrl()->TabBar();
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(nIndex).center());
        QWidget* pPage = nIndex == 0 ? static_cast<QWidget*>(&DataPage()) : &GraphPage();
        ASSERT_TRUE(QTest::qWaitFor([pPage]() { return pPage->isVisible(); }));
        ASSERT_TRUE(PaintAndSettle(pPage));
    }

    std::optional<QString> m_strKept;
    QMdiArea m_Area;
    QMdiSubWindow* m_pFrame = nullptr;
    CTessalineSingleView* m_pView = nullptr;
};
