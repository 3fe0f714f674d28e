/*
 * Serves a flat table whose cells come from the CellText of a derived model. Only the row count is
 * held here, and it changes either by a full reset (Refill) or by a one-row insertion at the end
 * (AppendRow).
 */
#include "views/common/TextListModel.h"

CTextListModel::CTextListModel(QStringList columnTitles, QObject* pParent)
    : QAbstractTableModel(pParent)
    , m_ColumnTitles(std::move(columnTitles))
{}

void CTextListModel::Refill(int nRows)
{
    beginResetModel();
    m_nRows = nRows;
    endResetModel();
}

void CTextListModel::AppendRow()
{
    // The new row's index is the old count, so inserting at m_nRows, m_nRows announces exactly one
    // row after the last. The count rises between the begin and end calls, as Qt's model rules
    // require.
    beginInsertRows(QModelIndex(), m_nRows, m_nRows);
    ++m_nRows;
    endInsertRows();
}

int CTextListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nRows;
}

int CTextListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_ColumnTitles.size());
}

QVariant CTextListModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || index.row() >= m_nRows)
        return {};
    if (nRole == Qt::DisplayRole)
        return CellText(index.row(), index.column());
    if (nRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant CTextListModel::headerData(int nSection, Qt::Orientation eOrientation, int nRole) const
{
    if (eOrientation != Qt::Horizontal || nSection < 0 || nSection >= m_ColumnTitles.size())
        return {};
    if (nRole == Qt::DisplayRole)
        return m_ColumnTitles[nSection];
    if (nRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
