// Input to dialogs as a user gives it: typing into an edit, clicking a
// button, and every message box answered with OK while its text is kept.
#pragma once

#include "platform/dialogs/Dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <utility>

// Empties edit nId of pDialog and types text into it key by key, so the
// edit's own checks see every character. A character beyond ASCII comes as
// the text of a key without a key code, as an input method sends it.
inline void TypeInto(QWidget* pDialog, int nId, const QString& text)
{
    QLineEdit* pEdit = static_cast<CDialog*>(pDialog)->GetDlgItemAs<QLineEdit>(nId);
    pEdit->clear();
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(pEdit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pEdit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Clicks button nId of pDialog with the mouse.
inline void ClickDialogButton(QWidget* pDialog, int nId)
{
    QTest::mouseClick(static_cast<CDialog*>(pDialog)->GetDlgItemAs<QPushButton>(nId), Qt::LeftButton);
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
    // Waits until nCount messages in all have come; false if they did not.
    bool WaitForCount(qsizetype nCount)
    {
        return QTest::qWaitFor([this, nCount]() { return m_Texts.size() >= nCount; });
    }
    // The texts so far, forgotten here.
    QStringList Take() { return std::exchange(m_Texts, {}); }

private:
    QTimer m_Timer;
    QStringList m_Texts;
};

// Has pWidget painted and then runs what the paint queued (a message box a
// paint opens comes from a zero timer), so a test can tell that nothing
// more is coming. False if no paint came.
inline bool PaintAndSettle(QWidget* pWidget)
{
    class CPaintCounter : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            m_bPainted = m_bPainted || pEvent->type() == QEvent::Paint;
            return false;
        }
        bool m_bPainted = false;
    } counter;
    pWidget->installEventFilter(&counter);
    pWidget->update();
    const bool bPainted = QTest::qWaitFor([&counter]() { return counter.m_bPainted; });
    pWidget->removeEventFilter(&counter);
    QApplication::processEvents();
    return bPainted;
}
