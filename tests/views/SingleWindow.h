// A single-sequence window driven as a user drives it: the view in a child
// frame of an MDI area, shown offscreen, "&Compute" clicked and the start
// number dialog answered by typing. Message boxes are answered with OK and
// their texts kept, so a test can tell how many appeared.
#pragma once

#include "common/ModalHelper.h"
#include "platform/TabCtrl.h"
#include "res/resource.h"
#include "views/TessalineSingleView.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

// Saves a picture of pWidget to the folder in TESSALINE_PAGE_PNG, if set.
inline void KeepPicture(QWidget* pWidget, const QString& name)
{
    const QByteArray folder = qgetenv("TESSALINE_PAGE_PNG");
    if (!folder.isEmpty())
        pWidget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

// Accepts every message box that opens while it lives and keeps its text.
class CMessageBoxWatch {
public:
    CMessageBoxWatch()
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_Texts << box->text();
                box->accept();
            }
        });
        m_Timer.start(5);
    }
    const QStringList& Texts() const { return m_Texts; }

private:
    QTimer m_Timer;
    QStringList m_Texts;
};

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
    QString Cell(int nRow, int nColumn)
    {
        return List().model()->index(nRow, nColumn).data().toString();
    }

    // Clicks "&Compute", types sDigits into the dialog and clicks OK (or
    // Cancel); returns the text the dialog offered.
    QString Compute(const QString& digits, int nButton = IDOK)
    {
        QString offered;
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<CDialog*>(modal);
            auto* edit = dialog->GetDlgItemAs<QLineEdit>(IDC_START_EDIT);
            offered = edit->text();
            edit->clear();
            QTest::keyClicks(edit, digits);
            QTest::mouseClick(dialog->GetDlgItemAs<QPushButton>(nButton), Qt::LeftButton);
        });
        QTest::mouseClick(DataPage().GetDlgItemAs<QPushButton>(IDC_COMPUTE), Qt::LeftButton);
        return offered;
    }

    // Clicks the tab as a user does and lets the page paint.
    void ClickTab(int nIndex)
    {
        QTabBar* pBar = m_pView->TabCtrl()->TabBar();
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(nIndex).center());
        QTest::qWait(50);
    }

    QMdiArea m_Area;
    QMdiSubWindow* m_pFrame = nullptr;
    CTessalineSingleView* m_pView = nullptr;
};
