#include "views/common/ListColumns.h"

#include "views/common/TextListModel.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

void SetColumnWidths(QTreeView& list, int nWidth)
{
    QHeaderView* pHeader = list.header();
    for (int i = 0; i < pHeader->count(); ++i)
        pHeader->resizeSection(i, std::max(nWidth, pHeader->sectionSizeHint(i)));
}

namespace {

// The title's width, or the wider of it and the widest row's text.
int WidthOfTitleAndRow(QTreeView& list, const CTextListModel& model, int nColumn, int nRow)
{
    const int nTitle = list.header()->sectionSizeHint(nColumn);
    if (nRow < 0 || nRow >= model.rowCount())
        return nTitle;
    return std::max(nTitle, list.sizeHintForIndex(model.index(nRow, nColumn)).width());
}

}  // namespace

void SizeColumnsToHeaderAndContents(QTreeView& list)
{
    const auto* pModel = qobject_cast<const CTextListModel*>(list.model());
    // Every row is measured, not only those near the visible ones, and the
    // tree view weighs the header's title along with them.
    list.header()->setResizeContentsPrecision(-1);
    for (int i = 0; i < list.header()->count(); ++i) {
        const int nRow = pModel != nullptr ? pModel->WidestRow(i) : -1;
        if (nRow >= 0)
            list.header()->resizeSection(i, WidthOfTitleAndRow(list, *pModel, i, nRow));
        else
            list.resizeColumnToContents(i);
    }
}
