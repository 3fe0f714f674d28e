// The New dialog: the list of document types to choose from when a new
// document is asked for without saying which kind.
#pragma once

#include <QDialog>

class QListWidget;

class CNewTypeDialog : public QDialog {
    Q_OBJECT
public:
    CNewTypeDialog(const QStringList& names, QWidget* pParent = nullptr);

    // The chosen row after OK, or -1.
    int GetSelection() const;

private:
    QListWidget* m_pList;
};
