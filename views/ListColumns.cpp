#include "views/ListColumns.h"

#include <QHeaderView>
#include <QTreeView>

void SetColumnWidths(QTreeView& list, int nWidth)
{
    for (int i = 0; i < list.header()->count(); ++i)
        list.header()->resizeSection(i, nWidth);
}

void SizeColumnsToHeaderAndContents(QTreeView& list)
{
    // Every row is measured, not only those near the visible ones, and the
    // tree view weighs the header's title along with them.
    list.header()->setResizeContentsPrecision(-1);
    for (int i = 0; i < list.header()->count(); ++i)
        list.resizeColumnToContents(i);
}
