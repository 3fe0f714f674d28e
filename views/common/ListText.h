// The rows of a list as text to take out of the program: a line of column
// titles, then one line per row, cells in plain digits (grouped numbers lose
// their separators) and quoted where the separator, a quote or a line break
// would otherwise split them. Tab-separated for the clipboard, CSV for files.
#pragma once

#include <QString>

#include <vector>

class QAbstractItemModel;

struct SListTextFormat {
    QChar m_cSeparator;
    QString m_strLineEnd;
};

// Tab-separated lines ending in "\n", as spreadsheets paste them.
inline const SListTextFormat TAB_SEPARATED{u'\t', QStringLiteral("\n")};
// Comma-separated lines ending in CR LF (RFC 4180).
inline const SListTextFormat COMMA_SEPARATED{u',', QStringLiteral("\r\n")};

// The titles and the rows of model in the order given; every row when rows
// is empty.
QString ListText(const QAbstractItemModel& model, const std::vector<int>& rows, const SListTextFormat& format);

// One cell as written: quoted, with its quotes doubled, when it holds the
// separator, a quote or a line break, or begins or ends with a blank.
QString QuotedCell(const QString& text, QChar cSeparator);
