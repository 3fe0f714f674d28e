#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RecordScan.h"

// A record with the search time it took to find it, summed over every
// session of the search.
struct STimedRecord {
    SFoundRecord m_Record;
    int64_t m_nElapsedMs = 0;

    friend bool operator==(const STimedRecord&, const STimedRecord&) = default;
};

// The state of a record search over FIRST..LAST: every start below m_nNext
// has been tested, and m_Records are all the records among them.
struct SCheckpoint {
    int64_t m_nFirst = 1;
    int64_t m_nLast = 1;
    int64_t m_nNext = 1;
    int64_t m_nElapsedMs = 0;
    std::vector<STimedRecord> m_Records;

    // The running records the search goes on from: those of the last
    // record of each kind.
    SRunningRecords Running() const;
    bool IsFinished() const { return m_nNext > m_nLast; }

    friend bool operator==(const SCheckpoint&, const SCheckpoint&) = default;
};

// The file's text: JSON with a checksum over everything else, so a damaged
// file is found out rather than resumed from.
std::string CheckpointToText(const SCheckpoint& checkpoint);

// The checkpoint of a text, or nothing and the reason in szError: not a
// checkpoint, damaged (checksum), or a state no search can be in.
std::optional<SCheckpoint> CheckpointFromText(std::string_view text, std::string& szError);

// Whether a text calls itself a record search checkpoint, whole or damaged:
// what tells such a file from any other file the window program is given.
bool NamesItselfCheckpoint(std::string_view text);
