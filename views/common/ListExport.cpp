/*
 * Adds copy and CSV export to a tree view. The object is a child of the list, filters the list's
 * key events for the copy keys, and builds a context menu from its two actions. Copy and export
 * both turn the model into text through ListText: copy takes the selected rows (or all of them)
 * tab-separated to the clipboard, while export always writes every row as CSV through
 * SaveExportFile.
 */
#include "views/common/ListExport.h"

#include "platform/shell/WaitCursor.h"
#include "views/common/ExportFile.h"
#include "views/common/ListText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>

CListExport::CListExport(QTreeView& list, CFileNameSource fileName)
    : QObject(&list)
    , m_pCopyAction(new QAction(QStringLiteral("Copy"), this))
    , m_pExportAction(new QAction(QStringLiteral("Export as CSV..."), this))
    , m_List(list)
    , m_FileName(std::move(fileName))
{
    m_pCopyAction->setShortcut(QKeySequence::Copy);
    connect(m_pCopyAction, &QAction::triggered, this, &CListExport::OnCopy);
    connect(m_pExportAction, &QAction::triggered, this, &CListExport::OnExportCsv);
    // With CustomContextMenu the view emits customContextMenuRequested instead of handling the
    // menu itself; the point arrives in viewport coordinates, which OnContextMenu maps to the
    // screen.
    m_List.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_List, &QWidget::customContextMenuRequested, this, &CListExport::OnContextMenu);
    m_List.installEventFilter(this);
}

CListExport* CListExport::Install(QTreeView& list, CFileNameSource fileName)
{
    return new CListExport(list, std::move(fileName));
}

// The copy keys belong to the focused list, not to the main window's Copy
// command, as an edit keeps its own: the list claims them before the
// window's shortcuts see them, and answers them before the view's own
// copy of the current cell.
bool CListExport::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == &m_List && (pEvent->type() == QEvent::ShortcutOverride || pEvent->type() == QEvent::KeyPress)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->matches(QKeySequence::Copy)) {
            // Accepting the ShortcutOverride tells Qt the list wants the key, so a window shortcut
            // with the same sequence does not fire and the KeyPress follows; returning true keeps
            // the view's own handling out.
            pKey->accept();
            if (pEvent->type() == QEvent::KeyPress)
                OnCopy();
            return true;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CListExport::OnContextMenu(const QPoint& pt)
{
    QMenu menu(&m_List);
    menu.addAction(m_pCopyAction);
    menu.addAction(m_pExportAction);
    // The enabled state is refreshed each time the menu opens; with no model, or a model with no
    // rows, both commands are greyed.
    const bool bHasRows = m_List.model() != nullptr && m_List.model()->rowCount() > 0;
    m_pCopyAction->setEnabled(bHasRows);
    m_pExportAction->setEnabled(bHasRows);
    menu.exec(m_List.viewport()->mapToGlobal(pt));
}

std::vector<int> CListExport::RowsToCopy() const
{
    std::vector<int> rows;
    const QItemSelectionModel* pSelection = m_List.selectionModel();
    if (pSelection == nullptr)
        return rows;
    // Each range adds every row it spans, so a row covered by several ranges appears more than
    // once until sort and unique drop the repeats; the sort also puts the rows in ascending model
    // order.
    for (const QItemSelectionRange& range : pSelection->selection())
        for (int nRow = range.top(); nRow <= range.bottom(); ++nRow)
            rows.push_back(nRow);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CListExport::OnCopy()
{
    // With no model or no rows nothing is copied, and the clipboard keeps its content.
    if (m_List.model() == nullptr || m_List.model()->rowCount() == 0)
        return;
    CWaitCursor wait;
    QGuiApplication::clipboard()->setText(ListText(*m_List.model(), RowsToCopy(), TAB_SEPARATED));
}

void CListExport::OnExportCsv()
{
    const QString strPath = AskExportFileName(&m_List, QStringLiteral("Export as CSV"), m_FileName(),
                                              QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!strPath.isEmpty())
        ExportCsv(strPath);
}

bool CListExport::ExportCsv(const QString& strPath)
{
    if (m_List.model() == nullptr)
        return false;
    CWaitCursor wait;
    // The empty row list makes ListText write every row.
    const QByteArray csv = ListText(*m_List.model(), {}, COMMA_SEPARATED).toUtf8();
    // The write counts as done only when the device takes every byte of the UTF-8 text.
    return SaveExportFile(&m_List, strPath, [&csv](QIODevice& device) { return device.write(csv) == csv.size(); });
}
