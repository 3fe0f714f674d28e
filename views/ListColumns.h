// Column widths of a report-style list view (a QTreeView over a table model).
#pragma once

class QTreeView;

// Every column nWidth pixels wide.
void SetColumnWidths(QTreeView& list, int nWidth);
// Every column as wide as the wider of its title and its widest text,
// measured over every row.
void SizeColumnsToHeaderAndContents(QTreeView& list);
