// The rows of a record list of the record search: the start number and the
// record it set (a maximum or a length), as the reports bring them.
#pragma once

#include "views/common/TextListModel.h"

#include <QList>

class CRecordListModel : public CTextListModel {
    Q_OBJECT
public:
    CRecordListModel(const QString& strValueTitle, QObject* pParent = nullptr);

    void Append(const QString& strNumber, const QString& strValue);
    void Clear();

protected:
    QString CellText(int nRow, int nColumn) const override;

private:
    struct SRecordRow {
        QString strNumber;
        QString strValue;
    };
    QList<SRecordRow> m_Rows;
};
