// Column widths of a report-style list view (a QTreeView over a table model).
#pragma once

class QTreeView;

// The width of every column of a data page's list before its first fill.
inline constexpr int INITIAL_COLUMN_WIDTH = 50;

// Every column nWidth pixels wide, or as wide as its title where that is
// wider, so no title is cut.
void SetColumnWidths(QTreeView& list, int nWidth);
// Every column as wide as the wider of its title and its widest text. A
// list over a CTextListModel that knows its widest rows measures only those;
// any other list measures every row.
void SizeColumnsToHeaderAndContents(QTreeView& list);
