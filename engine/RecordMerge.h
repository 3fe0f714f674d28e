#pragma once

#include <cstdint>
#include <span>

#include "engine/WideNumber.h"

// What every record search finds and how found records are merged in order:
// a start sets a record when its maximum or its length is strictly greater
// than that of every earlier start, so a tie keeps the earlier start.

// The records a search has so far; zero before the first start number.
struct SRunningRecords {
    CWideNumber m_Max;
    int64_t m_nLength = 0;

    friend bool operator==(const SRunningRecords&, const SRunningRecords&) = default;
};

enum class ERecordKind { Maximum, Length };

// One record: the start number and its maximum or its length in steps.
// A start that sets both gives two records, the maximum first.
struct SFoundRecord {
    ERecordKind m_eKind = ERecordKind::Maximum;
    int64_t m_nNumber = 0;
    CWideNumber m_Max;      // ERecordKind::Maximum
    int64_t m_nLength = 0;  // ERecordKind::Length

    friend bool operator==(const SFoundRecord&, const SFoundRecord&) = default;
};

// Where a scan delivers; all calls come from the one thread that merges.
class IRecordScanSink {
public:
    // A new record of the range, in ascending order of start numbers.
    virtual void OnRecord(const SFoundRecord& record) = 0;
    // Every start number below nNext has been tested and its records
    // delivered; called after each block.
    virtual void OnBlockDone(int64_t nNext) = 0;

protected:
    ~IRecordScanSink() = default;
};

// Hands on, in order, the block-local records that beat the running records
// and takes them into the running records.
void MergeBlockRecords(std::span<const SFoundRecord> blockRecords, SRunningRecords& running, IRecordScanSink& sink);
