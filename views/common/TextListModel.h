// A list of text cells for a report-style list view: fixed column titles,
// left-aligned, and a row count set by each refill. Derived models supply
// the text of a cell from their own data, so no row is stored twice.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class CTextListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CTextListModel(QStringList columnTitles, QObject* pParent = nullptr);

    // Forgets every row and then lists nRows rows of the current data.
    void Refill(int nRows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation eOrientation, int nRole = Qt::DisplayRole) const override;

    // The row whose text is the widest of column nColumn, -1 when the model
    // cannot tell cheaply (then every row is measured).
    virtual int WidestRow(int) const { return -1; }

protected:
    // Lists one more row of the current data, after the others.
    void AppendRow();
    virtual QString CellText(int nRow, int nColumn) const = 0;

private:
    QStringList m_ColumnTitles;
    int m_nRows = 0;
};
