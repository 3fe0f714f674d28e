/*
 * Lists a single sequence: Fill sets the row count from the record, and CellText reads each cell
 * on demand, the step index in column 0 and the grouped value in column 1.
 */
#include "views/single/SequenceListModel.h"

#include "engine/SingleSequence.h"
#include "views/common/GroupedNumber.h"

CSequenceListModel::CSequenceListModel(const CSingleSequence& sequence, QObject* pParent)
    : CTextListModel({QStringLiteral("Index"), QStringLiteral("Value")}, pParent)
    , m_Sequence(sequence)
{}

void CSequenceListModel::Fill()
{
    // An uncomputed record gives zero rows.
    Refill(m_Sequence.IsComputed() ? m_Sequence.Count() : 0);
}

QString CSequenceListModel::CellText(int nRow, int nColumn) const
{
    if (nRow >= m_Sequence.Count())
        return {};
    if (nColumn == 0)
        return QString::number(m_Sequence.StepIndices()[nRow]);
    return GroupedNumberText(m_Sequence.ValueAt(nRow));
}
