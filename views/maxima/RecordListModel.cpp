/*
 * Stores each row's two strings and answers CellText from them: column 0 gives the number, any
 * other column the value.
 */
#include "views/maxima/RecordListModel.h"

CRecordListModel::CRecordListModel(const QString& strValueTitle, QObject* pParent)
    : CTextListModel({QStringLiteral("Number"), strValueTitle}, pParent)
{}

void CRecordListModel::Append(const QString& strNumber, const QString& strValue)
{
    // Stored before it is announced, so views can read the new row.
    m_Rows.append({strNumber, strValue});
    AppendRow();
}

void CRecordListModel::Clear()
{
    m_Rows.clear();
    Refill(0);
}

QString CRecordListModel::CellText(int nRow, int nColumn) const
{
    const SRecordRow& row = m_Rows.at(nRow);
    return nColumn == 0 ? row.strNumber : row.strValue;
}
