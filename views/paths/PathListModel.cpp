/*
 * Backs the paths list in one of three modes, chosen at construction: raw entries read from the
 * statistics, or a length or maximum frequency table handed in by value. Every fill goes through
 * ShowRows, which sets m_Order to the identity permutation and drops any sort. CellText maps a
 * shown row through m_Order to a data row, then ColumnKind picks how the cell is read: IntegerAt
 * for plain integers, MaximumAt for wide maxima. sort turns one column into text keys and passes
 * the resulting permutation to Reorder, which rewrites m_Order and moves the persistent indexes
 * with their rows.
 */
#include "views/paths/PathListModel.h"

#include "views/common/GroupedNumber.h"

#include <algorithm>
#include <numeric>

namespace {

// The column count follows the mode: two for either frequency mode, three for RAW_DATA and any
// other value.
QStringList ColumnTitles(int nMode)
{
    switch (nMode) {
    case CPathListModel::LENGTH_FREQUENCY:
        return {QStringLiteral("Length"), QStringLiteral("Frequency")};
    case CPathListModel::MAX_FREQUENCY:
        return {QStringLiteral("Maximum Value"), QStringLiteral("Frequency")};
    default:
        return {QStringLiteral("Index"), QStringLiteral("Length"), QStringLiteral("Max. Value")};
    }
}

}  // namespace

CPathListModel::CPathListModel(const CPathStatistics& statistics, int nMode, QObject* pParent)
    : CTextListModel(ColumnTitles(nMode), pParent)
    , m_Statistics(statistics)
    , m_nMode(nMode)
{}

void CPathListModel::Clear()
{
    m_Lengths.clear();
    m_Maxima.clear();
    ShowRows(0);
}

void CPathListModel::ShowEntries()
{
    // Never more rows than the tables hold, whatever the range says.
    ShowRows(std::min(m_Statistics.EntryCount(), PATHS_CAPACITY));
}

void CPathListModel::ShowLengthFrequencies(std::vector<CLengthFrequency> rows)
{
    m_Lengths = std::move(rows);
    ShowRows(static_cast<int64_t>(m_Lengths.size()));
}

void CPathListModel::ShowMaximumFrequencies(std::vector<CMaximumFrequency> rows)
{
    m_Maxima = std::move(rows);
    ShowRows(static_cast<int64_t>(m_Maxima.size()));
}

void CPathListModel::ShowRows(int64_t nRows)
{
    // Identity permutation: with 3 rows, m_Order becomes {0, 1, 2}, so shown row k is data row k.
    m_Order.resize(static_cast<size_t>(nRows));
    std::iota(m_Order.begin(), m_Order.end(), 0);
    // -1 reports the rows as unsorted, in the order they were filled in.
    m_nSortedColumn = -1;
    Refill(static_cast<int>(nRows));
}

// Column 0 holds the start in raw mode, and the length or the maximum in the frequency modes.
// Column 1 holds the length in raw mode and the count otherwise. Column 2 exists only in raw mode
// and holds the maximum.
CPathListModel::EColumnKind CPathListModel::ColumnKind(int nColumn) const
{
    if (nColumn == 1)
        return m_nMode == RAW_DATA ? LENGTH_COLUMN : COUNT_COLUMN;
    if (nColumn == 2)
        return MAXIMUM_COLUMN;
    switch (m_nMode) {
    case LENGTH_FREQUENCY:
        return LENGTH_COLUMN;
    case MAX_FREQUENCY:
        return MAXIMUM_COLUMN;
    default:
        return START_COLUMN;
    }
}

// MAXIMUM_COLUMN yields 0 here, because maxima are wide numbers and are read through MaximumAt
// instead.
int64_t CPathListModel::IntegerAt(int nSource, EColumnKind eKind) const
{
    switch (eKind) {
    case START_COLUMN:
        return m_Statistics.StartAt(nSource);
    case LENGTH_COLUMN:
        // In LENGTH_FREQUENCY mode the length comes from the frequency table, not from the
        // statistics.
        return m_nMode == RAW_DATA ? m_Statistics.LengthAt(nSource) : m_Lengths[nSource].m_Value;
    case COUNT_COLUMN:
        return m_nMode == LENGTH_FREQUENCY ? m_Lengths[nSource].m_nCount : m_Maxima[nSource].m_nCount;
    case MAXIMUM_COLUMN:
        break;
    }
    return 0;
}

CWideNumber CPathListModel::MaximumAt(int nSource) const
{
    return m_nMode == RAW_DATA ? m_Statistics.MaximumAt(nSource) : m_Maxima[nSource].m_Value;
}

QString CPathListModel::CellText(int nRow, int nColumn) const
{
    // A row outside the permutation, including any row after Clear, gets empty text.
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_Order.size())
        return {};
    const int nSource = m_Order[nRow];
    const EColumnKind eKind = ColumnKind(nColumn);
    if (eKind == MAXIMUM_COLUMN)
        return GroupedNumberText(MaximumAt(nSource));
    return QString::number(IntegerAt(nSource, eKind));
}

// Scans data rows directly rather than through m_Order, since the largest value does not depend on
// the shown order. The strict comparison keeps the earliest row among equal values.
int CPathListModel::LargestSource(EColumnKind eKind) const
{
    const int nRows = static_cast<int>(m_Order.size());
    int nLargest = 0;
    for (int i = 1; i < nRows; ++i) {
        const bool bLarger = eKind == MAXIMUM_COLUMN ? CWideNumber::Compare(MaximumAt(i), MaximumAt(nLargest)) > 0
                                                     : IntegerAt(i, eKind) > IntegerAt(nLargest, eKind);
        if (bLarger)
            nLargest = i;
    }
    return nLargest;
}

int CPathListModel::WidestRow(int nColumn) const
{
    if (m_Order.empty())
        return -1;
    const int nSource = LargestSource(ColumnKind(nColumn));
    // Linear search that maps the data row back to the position where it is shown.
    const auto it = std::find(m_Order.begin(), m_Order.end(), nSource);
    return static_cast<int>(it - m_Order.begin());
}

// An order of the wrong size is ignored. Example: m_Order {2,0,1} with order {1,2,0} gives
// newOrder {0,1,2}, and newPosition maps old row 1 to 0, row 2 to 1 and row 0 to 2.
void CPathListModel::Reorder(const std::vector<int32_t>& order)
{
    if (order.size() != m_Order.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int32_t> newOrder(order.size());
    std::vector<int32_t> newPosition(order.size());  // old row shown -> its new position
    for (size_t k = 0; k < order.size(); ++k) {
        newOrder[k] = m_Order[order[k]];
        newPosition[order[k]] = static_cast<int32_t>(k);
    }
    m_Order = std::move(newOrder);
    // The persistent indexes are moved between the two layout signals, so views keep their
    // selection on the same data rows.
    const QModelIndexList oldIndexes = persistentIndexList();
    QModelIndexList newIndexes;
    newIndexes.reserve(oldIndexes.size());
    for (const QModelIndex& old : oldIndexes)
        newIndexes.append(index(newPosition[old.row()], old.column()));
    changePersistentIndexList(oldIndexes, newIndexes);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Comparing length first orders digit strings by value: "9" comes before "10", where a plain text
// compare would put "10" first.
int CPathListModel::CompareSortKeys(const QString& a, const QString& b, bool bDescending)
{
    int nOrder = 0;
    if (a.size() != b.size())
        nOrder = a.size() < b.size() ? -1 : 1;
    else
        nOrder = a.compare(b, Qt::CaseSensitive);
    return bDescending ? -nOrder : nOrder;
}

void CPathListModel::sort(int nColumn, Qt::SortOrder eOrder)
{
    // An out-of-range column leaves the rows and the sort state untouched.
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    const int nRows = rowCount();
    // The key buffer only grows, so repeated sorts reuse its storage.
    if (m_SortKeys.size() < static_cast<size_t>(nRows))
        m_SortKeys.resize(static_cast<size_t>(nRows));
    // Keys are indexed by shown row, so the permutation built below is relative to the current
    // order, as Reorder expects.
    for (int i = 0; i < nRows; ++i)
        m_SortKeys[i] = CellText(i, nColumn);
    std::vector<int32_t> order(nRows);
    std::iota(order.begin(), order.end(), 0);
    const bool bDescending = eOrder == Qt::DescendingOrder;
    // Negating the comparison for descending still returns 0 for equal keys, so the stable sort
    // keeps tied rows in their current order in both directions.
    std::stable_sort(order.begin(), order.end(), [this, bDescending](int32_t a, int32_t b) {
        return CompareSortKeys(m_SortKeys[a], m_SortKeys[b], bDescending) < 0;
    });
    m_nSortedColumn = nColumn;
    m_eSortedOrder = eOrder;
    Reorder(order);
}
