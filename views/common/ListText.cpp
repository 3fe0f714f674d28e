/*
 * Turns a model's header titles and rows into separated text, one line each. Each cell is
 * ungrouped and quoted as needed. The format chooses the separator and the line end.
 */
#include "views/common/ListText.h"

#include "views/common/GroupedNumber.h"

#include <QAbstractItemModel>

namespace {

bool NeedsQuotes(const QString& text, QChar cSeparator)
{
    // Empty text is never quoted, so an empty cell is just two adjacent separators.
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (const QChar ch : text)
        if (ch == cSeparator || ch == u'"' || ch == u'\n' || ch == u'\r')
            return true;
    return false;
}

void AppendCell(QString& out, int nColumn, const QString& text, const SListTextFormat& format)
{
    // The separator goes before every cell but the first, so no line ends with one.
    if (nColumn > 0)
        out += format.m_cSeparator;
    out += QuotedCell(text, format.m_cSeparator);
}

void AppendTitles(QString& out, const QAbstractItemModel& model, const SListTextFormat& format)
{
    for (int c = 0; c < model.columnCount(); ++c)
        AppendCell(out, c, model.headerData(c, Qt::Horizontal).toString(), format);
    out += format.m_strLineEnd;
}

void AppendRow(QString& out, const QAbstractItemModel& model, int nRow, const SListTextFormat& format)
{
    for (int c = 0; c < model.columnCount(); ++c)
        AppendCell(out, c, UngroupedNumberText(model.index(nRow, c).data().toString()), format);
    out += format.m_strLineEnd;
}

}  // namespace

QString QuotedCell(const QString& text, QChar cSeparator)
{
    if (!NeedsQuotes(text, cSeparator))
        return text;
    QString quoted = text;
    // Each quote is doubled before wrapping: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString ListText(const QAbstractItemModel& model, const std::vector<int>& rows, const SListTextFormat& format)
{
    QString out;
    AppendTitles(out, model, format);
    if (rows.empty()) {
        for (int nRow = 0; nRow < model.rowCount(); ++nRow)
            AppendRow(out, model, nRow, format);
    } else {
        for (int nRow : rows)
            AppendRow(out, model, nRow, format);
    }
    return out;
}
