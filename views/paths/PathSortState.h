// The column sort of the multiple sequences lists. It is one state for the
// whole program, on purpose: every such window, also after a new Compute,
// goes on from the last header click in any of them. A click on the column
// clicked last flips the direction; a click on another column sorts it
// ascending.
#pragma once

#include <QObject>

// Tells every list that the shared state changed, so each header shows it.
class CPathSortSignal : public QObject {
    Q_OBJECT
signals:
    void Changed();
};

class CPathSortState {
public:
    // Records a click on the header of nColumn; returns the order to sort in.
    static Qt::SortOrder Click(int nColumn)
    {
        m_bDescending = nColumn == m_nColumn && !m_bDescending;
        m_nColumn = nColumn;
        emit Signal().Changed();
        return Order();
    }

    // The column clicked last, -1 before the first click.
    static int Column() { return m_nColumn; }
    static Qt::SortOrder Order() { return m_bDescending ? Qt::DescendingOrder : Qt::AscendingOrder; }
    static CPathSortSignal& Signal()
    {
        static CPathSortSignal signal;
        return signal;
    }

private:
    static inline int m_nColumn = -1;  // none clicked yet
    static inline bool m_bDescending = false;
};
