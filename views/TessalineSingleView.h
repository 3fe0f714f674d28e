// The "Single Sequence Data" window's view: a tab control with the data page
// and the graph page, and the sequence record they both read.
#pragma once

#include "engine/SingleSequence.h"
#include "views/SingleDataPage.h"
#include "views/SingleGraphPage.h"
#include "views/TabbedView.h"

#include <cstdint>

class CTessalineSingleView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalineSingleView(QWidget* pParent = nullptr);

    // Replaces the record with the sequence of nStart; a refused start
    // leaves it as it was.
    ESequenceResult ComputeSequence(int64_t nStart);
    // Grows with every sequence computed, so a page can tell a new record
    // from a repaint of the same one.
    unsigned SequenceSerial() const { return m_nSequenceSerial; }

    // The record outlives the pages that read it.
    CSingleSequence m_Sequence;
    CSingleDataPage m_DataPage;
    CSingleGraphPage m_GraphPage;

protected:
    void OnInitialUpdate() override;

private:
    unsigned m_nSequenceSerial = 0;
};
