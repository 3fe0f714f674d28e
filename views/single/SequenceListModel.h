// The rows of a single sequence: "Index" (the step index) and "Value"
// (grouped), read from the record when shown.
#pragma once

#include "views/common/TextListModel.h"

class CSingleSequence;

class CSequenceListModel : public CTextListModel {
    Q_OBJECT
public:
    explicit CSequenceListModel(const CSingleSequence& sequence, QObject* pParent = nullptr);

    // One row per value of the record, none before it is computed.
    void Fill();

protected:
    QString CellText(int nRow, int nColumn) const override;

private:
    const CSingleSequence& m_Sequence;
};
