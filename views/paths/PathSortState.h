// The column sort of the multiple sequences lists. It is one state for the
// whole program, on purpose: every such window, also after a new Compute,
// goes on from the last header click in any of them. A click on the column
// clicked last flips the direction; a click on another column sorts it
// ascending.
#pragma once

#include <Qt>

class CPathSortState {
public:
    // Records a click on the header of nColumn; returns the order to sort in.
    static Qt::SortOrder Click(int nColumn)
    {
        m_bDescending = nColumn == m_nColumn && !m_bDescending;
        m_nColumn = nColumn;
        return Order();
    }

    static Qt::SortOrder Order() { return m_bDescending ? Qt::DescendingOrder : Qt::AscendingOrder; }

private:
    static inline int m_nColumn = -1;  // the column clicked last; none yet
    static inline bool m_bDescending = false;
};
