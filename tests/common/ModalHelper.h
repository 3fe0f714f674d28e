// Answers the next modal dialog or message box from a test: the handler runs
// as soon as a modal widget is up, while the code under test waits in exec().
#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Calls handler(modal) once a modal widget is active (polling every 10 ms,
// giving up after about five seconds).
inline void AnswerNextModal(std::function<void(QWidget*)> handler)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [handler, tries, poll]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            handler(modal);
            *poll = nullptr;
            return;
        }
        if (++*tries < 500)
            QTimer::singleShot(10, *poll);
        else
            *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
}

// The text of a message box, or empty for any other widget.
inline QString MessageBoxText(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box != nullptr ? box->text() : QString();
}

// Records the text of the next message box and closes it with OK.
inline void AcceptNextMessageBox(QString* pText)
{
    AnswerNextModal([pText](QWidget* modal) {
        if (pText != nullptr)
            *pText = MessageBoxText(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
}

// Answers the next message box with one of its buttons, keeping its text in
// pText.
inline void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* pText = nullptr)
{
    AnswerNextModal([button, pText](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (pText != nullptr)
            *pText = MessageBoxText(modal);
        if (box != nullptr && box->button(button) != nullptr)
            box->button(button)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Answers the next file dialog with the path, or cancels it when the path
// is empty.
inline void AnswerNextFileDialog(const QString& strPath)
{
    AnswerNextModal([strPath](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || strPath.isEmpty()) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        dialog->selectFile(strPath);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks the name
    });
}
