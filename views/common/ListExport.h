// Takes a list's rows out of the program: Ctrl+C (the platform's copy keys)
// copies the selected rows, or every row when none is selected, as
// tab-separated text with the column titles; the context menu offers "Copy"
// and "Export as CSV...", which writes every row in the order shown.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QTreeView;

class CListExport : public QObject {
    Q_OBJECT
public:
    // The file name offered for an export, asked for each time (a page's
    // list changes with its mode).
    using CFileNameSource = std::function<QString()>;

    // Gives list its copy keys and its context menu; the object is a child
    // of the list and goes with it.
    static CListExport* Install(QTreeView& list, CFileNameSource fileName);

    // The rows Copy takes, in the order shown: the selected ones, or every
    // row (an empty vector) when none is selected.
    std::vector<int> RowsToCopy() const;

    void OnCopy();
    void OnExportCsv();
    // Writes every row of the list as CSV to strPath; a failure is reported
    // to the user. True when the file was written.
    bool ExportCsv(const QString& strPath);

    QAction* m_pCopyAction = nullptr;
    QAction* m_pExportAction = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CListExport(QTreeView& list, CFileNameSource fileName);
    void OnContextMenu(const QPoint& pt);

    QTreeView& m_List;
    CFileNameSource m_FileName;
};
