/*
 * Turns a table model into separated text: a title line from the horizontal header, then every row
 * or only the chosen ones, each cell ungrouped and quoted where needed.
 */
#include "views/ListText.h"

#include "views/GroupedNumber.h"

#include <QAbstractItemModel>

namespace {

bool NeedsQuotes(const QString& text, QChar cSeparator)
{
    // An empty cell is written bare, with nothing between its separators.
    if (text.isEmpty())
        return false;
    // White space at either end is kept inside quotes, so it stays part of the cell.
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    // A separator, quote or line break would otherwise split the cell or end the line.
    for (const QChar ch : text)
        if (ch == cSeparator || ch == u'"' || ch == u'\n' || ch == u'\r')
            return true;
    return false;
}

void AppendLine(QString& out, const QStringList& cells, const SListTextFormat& format)
{
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (c > 0)
            out += format.m_cSeparator;
        out += QuotedCell(cells[c], format.m_cSeparator);
    }
    out += format.m_strLineEnd;
}

QStringList RowCells(const QAbstractItemModel& model, int nRow)
{
    QStringList cells;
    const int nColumns = model.columnCount();
    cells.reserve(nColumns);
    for (int c = 0; c < nColumns; ++c)
        cells << UngroupedNumberText(model.index(nRow, c).data().toString());
    return cells;
}

QStringList TitleCells(const QAbstractItemModel& model)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.headerData(c, Qt::Horizontal).toString();
    return cells;
}

}  // namespace

QString QuotedCell(const QString& text, QChar cSeparator)
{
    if (!NeedsQuotes(text, cSeparator))
        return text;
    QString quoted = text;
    // Every quote is doubled and the whole cell is wrapped, so a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString ListText(const QAbstractItemModel& model, const std::vector<int>& rows, const SListTextFormat& format)
{
    QString out;
    AppendLine(out, TitleCells(model), format);
    // An empty rows vector means every row in model order; otherwise rows are written in the given
    // order, and a repeated index is written again.
    if (rows.empty()) {
        for (int nRow = 0; nRow < model.rowCount(); ++nRow)
            AppendLine(out, RowCells(model, nRow), format);
    } else {
        for (int nRow : rows)
            AppendLine(out, RowCells(model, nRow), format);
    }
    return out;
}
