#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/AtomicFile.h"
#include "engine/Checkpoint.h"
#include "cli/CommandLine.h"
#include "cli/ProgressMeter.h"
#include "cli/TableWriter.h"
#include "engine/RecordScan.h"

// One session of a record search, whoever computes it (the threaded search
// of tessaline-cli or the ranks of tessaline-mpi): it takes the records in
// order, writes them with their elapsed time, shows progress, and keeps the
// checkpoint. A resumed session first writes the records of its checkpoint
// with the times they had, so its output alone is the whole result, the
// same as that of a search never stopped, and its times go on from the
// checkpoint's.
class CRecordSearchSession final : public IRecordScanSink {
public:
    CRecordSearchSession(const SRecordsArguments& arguments, const std::string& szProgram);

    // Reads the checkpoint to resume from, checks that the checkpoint file
    // may be written and writes the state into it once, then writes the
    // header and the records found so far. Returns an error message (bad
    // input: exit status 2), empty when the search may go on.
    std::string Begin();

    int64_t Next() const { return m_State.m_nNext; }
    int64_t End() const { return m_State.m_nLast + 1; }
    const SRunningRecords& Running() const { return m_Running; }
    // Standard output could not be written: the search is to stop, with a
    // save, rather than compute results nobody gets. Any thread may ask.
    bool OutputFailed() const { return m_bOutputFailed.load(); }

    void OnRecord(const SFoundRecord& record) override;
    void OnBlockDone(int64_t nNext) override;

    // The search ended with every start below nNext tested, stopped by
    // nSignal (0: not stopped; it counts only when the range is not done).
    // Saves the last state first, says how the search ended and returns
    // the exit status: 0 done, 128 + the signal when stopped by one, 1 when
    // the output or the last save failed (the message then says where the
    // checkpoint on the disk stands).
    int Finish(int64_t nNext, int nSignal, const std::string& szWhy = {});

private:
    std::string LoadResumeState();
    bool IsNewCheckpoint() const;
    std::string CheckCheckpointTarget() const;
    void FlushOutput();
    void WriteRecord(const STimedRecord& timed);
    int64_t ElapsedMs() const;
    bool SaveState(EFileWrite eWrite = EFileWrite::Replace);

    SRecordsArguments m_Arguments;
    std::string m_szProgram;
    std::string m_szCheckpointPath;
    SCheckpoint m_State;
    SRunningRecords m_Running;
    CTableWriter m_Writer;
    std::optional<CProgressMeter> m_Progress;
    std::chrono::steady_clock::time_point m_SessionStart;
    std::chrono::steady_clock::time_point m_NextSave;
    int64_t m_nElapsedBaseMs = 0;
    int64_t m_nSavedNext = 0;  // where the checkpoint on the disk stands
    std::atomic<bool> m_bOutputFailed{false};
};
