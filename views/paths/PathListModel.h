// The list of the multiple sequences data page in one of its three modes: the
// raw entries of the range statistics (start number, length, maximum), the
// length frequencies or the maximum frequencies. Cells are formatted when
// asked for; the rows themselves stay in the statistics or in the frequency
// table. A permutation maps the rows shown to the rows of the data, so a
// sort moves no data.
#pragma once

#include "engine/PathStatistics.h"
#include "views/common/TextListModel.h"

#include <cstdint>
#include <vector>

class CPathListModel : public CTextListModel {
    Q_OBJECT
public:
    // The list modes, in the order of their buttons.
    static constexpr int RAW_DATA = 0;
    static constexpr int LENGTH_FREQUENCY = 1;
    static constexpr int MAX_FREQUENCY = 2;

    CPathListModel(const CPathStatistics& statistics, int nMode, QObject* pParent = nullptr);

    int Mode() const { return m_nMode; }
    // The text of a cell of the row shown at nRow.
    QString Text(int nRow, int nColumn) const { return CellText(nRow, nColumn); }

    // Forgets every row.
    void Clear();
    // Lists the raw entries of the statistics in ascending start number.
    void ShowEntries();
    // Lists a frequency table in the order given.
    void ShowLengthFrequencies(std::vector<CLengthFrequency> rows);
    void ShowMaximumFrequencies(std::vector<CMaximumFrequency> rows);

    // A row whose text in nColumn is the longest of the column (every cell
    // is a non-negative number, so that is the row of the largest value);
    // -1 without rows.
    int WidestRow(int nColumn) const override;

    // Puts the row shown at order[k] at position k, for every k; selections
    // and the current row follow their rows.
    void Reorder(const std::vector<int32_t>& order);

    // Sorts the rows shown by the text of nColumn (see CompareSortKeys),
    // stably: rows of equal text keep their order.
    void sort(int nColumn, Qt::SortOrder eOrder = Qt::AscendingOrder) override;
    // The order of two sort keys: negative when a comes first. Ascending, a
    // shorter text comes first, texts of one length in character-code order;
    // descending is the opposite.
    static int CompareSortKeys(const QString& a, const QString& b, bool bDescending);
    // The column and order the rows are sorted in: -1 while they are in the
    // order they were filled in.
    int SortedColumn() const { return m_nSortedColumn; }
    Qt::SortOrder SortedOrder() const { return m_eSortedOrder; }

protected:
    QString CellText(int nRow, int nColumn) const override;

private:
    // What a column holds, which decides how its cells are written.
    enum EColumnKind { START_COLUMN, LENGTH_COLUMN, MAXIMUM_COLUMN, COUNT_COLUMN };

    EColumnKind ColumnKind(int nColumn) const;
    int64_t IntegerAt(int nSource, EColumnKind eKind) const;
    CWideNumber MaximumAt(int nSource) const;
    int LargestSource(EColumnKind eKind) const;
    void ShowRows(int64_t nRows);

    const CPathStatistics& m_Statistics;
    const int m_nMode;
    std::vector<CLengthFrequency> m_Lengths;
    std::vector<CMaximumFrequency> m_Maxima;
    std::vector<int32_t> m_Order;  // row shown -> row of the data
    // The text of every row in the column sorted last. Kept between sorts,
    // so its storage grows to the most rows sorted once and is reused.
    std::vector<QString> m_SortKeys;
    int m_nSortedColumn = -1;
    Qt::SortOrder m_eSortedOrder = Qt::AscendingOrder;
};
