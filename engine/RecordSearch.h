#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/AutoResetEvent.h"
#include "engine/Checkpoint.h"
#include "engine/WideNumber.h"

// The record search: a worker thread walks a range of start numbers, with
// helper threads on every core (ScanRecords), and reports each one whose
// sequence sets a new maximum or a new length.

// The window messages a search sends to its view.
inline constexpr int WM_SEARCH_PROGRESS = 1025;       // the start number just tested
inline constexpr int WM_SEARCH_LENGTH_RECORD = 1026;  // RecordReport: number, length, elapsed
inline constexpr int WM_SEARCH_MAX_RECORD = 1027;     // RecordReport: number, maximum, elapsed

// During this many milliseconds from its start a search hands records over
// synchronously; afterwards it posts them and never waits for the view.
inline constexpr uint32_t SEARCH_SEND_PERIOD_MS = 1500;
// The pause between the end of a range and the end actions.
inline constexpr uint32_t SEARCH_END_PAUSE_MS = 1000;
// Progress is reported at most once per this many start numbers, and at most
// once per block of the scan.
inline constexpr int64_t SEARCH_MAX_PROGRESS_STEP = 1000;

// One record. Texts are grouped by six digits; a maximum record leaves
// m_nLength 0, a length record leaves m_szMaximum empty.
struct RecordReport {
    char m_szNumber[NUMBER_TEXT_SIZE] = {};
    int32_t m_nLength = 0;
    char m_szMaximum[NUMBER_TEXT_SIZE] = {};
    uint32_t m_nElapsed = 0;  // milliseconds since the search started, modulo 2^32
    // The record itself, and its time summed over every session of the
    // search, as a saved search keeps it.
    STimedRecord m_Found;
};

// The view window as the worker sees it. All calls come from the worker
// thread; the window side hands them to its own thread.
class IRecordSearchReceiver {
public:
    // Delivers WM_SEARCH_MAX_RECORD or WM_SEARCH_LENGTH_RECORD and returns only
    // once the window has handled it. The report is the worker's own and is
    // valid only during the call. The window must serve these requests also
    // while it waits for the done event, or both threads wait for ever.
    virtual void SendRecord(int nMessage, const RecordReport& report) = 0;
    // Queues a record report; the window owns the copy and goes on.
    virtual void PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport) = 0;
    // Queues WM_SEARCH_PROGRESS with the start number just tested.
    virtual void PostProgress(int64_t nNumber) = 0;
    // The end actions of a finished range, as one step on the window's thread:
    // disable the Stop button, enable the Start button, have the main frame
    // recount the running searches. Stop goes first so that no moment shows
    // both enabled; being one step, no Start click can fall between them. It
    // must have taken effect before the call returns: the done signal follows
    // at once.
    virtual void FinishSearch() = 0;

protected:
    ~IRecordSearchReceiver() = default;
};

// The block a view shares with its worker; it must outlive the worker.
// m_nFirst, m_nLast, m_nThreads, m_nBlockSize, m_pWindow and the two hooks
// are written before the start event is set and read by the worker only
// after its wait for it.
//
// The worker takes the start signal (its wait) and a stop signal it sees,
// sets the done signal last and touches the events in no other way. A stop
// that comes after the worker's last look (during the end pause, say) stays
// set. So a window starts a new search only once the previous worker's done
// signal has been taken, and resets all three events before it creates the
// new worker (ResetRecordSearchEvents).
struct RecordSearchParams {
    int64_t m_nFirst = 0;
    int64_t m_nLast = 0;  // not itself tested
    int m_nThreads = 0;   // threads that compute; 0 or less: one per core
    // A search that goes on from a saved one starts from its records and
    // adds the time of its earlier sessions to every record's time.
    SRunningRecords m_Running;
    int64_t m_nElapsedBaseMs = 0;
    // Start numbers per block of the scan; 0 sizes blocks by time. Stop is
    // seen, and progress posted, between blocks.
    int64_t m_nBlockSize = 0;
    // The first start number of the block being merged; once the range is
    // finished, the last one tested. Stored with release after every record
    // below it was handed over, so a reader that acquires it and then takes
    // the queued reports has them all.
    std::atomic<int64_t> m_nCurrent = 0;
    // Null: records are still tracked, but nothing is reported and the end
    // actions are skipped.
    IRecordSearchReceiver* m_pWindow = nullptr;
    CAutoResetEvent m_StartEvent;
    CAutoResetEvent m_StopEvent;
    CAutoResetEvent m_DoneEvent;
    // Stand-ins for the tick counter and the pause; empty means TickCount()
    // and a real sleep. Tests set them to run without waiting.
    std::function<uint32_t()> m_fnTicks;
    std::function<void(uint32_t nMilliseconds)> m_fnPause;
};

// Start numbers between two progress reports: (last - first) / 100, at most
// 1000; 0 means a report after every number.
int64_t RecordSearchProgressStep(int64_t nFirst, int64_t nLast);

// Tests max(first, 1) .. last - 1 (0 and below never reach 1), reporting
// records in ascending order of start numbers and progress; the stop event
// is tested before each block. Progress is posted after a block when the
// numbers tested have passed one or more multiples of the progress step
// (counted from the first tested), with the last multiple passed: the
// numbers a number-by-number search posts, less those a block passed by.
// Returns 0 when stopped, 1 when the range was finished (after the pause
// and the end actions).
int RunRecordSearch(RecordSearchParams& params);

// The worker thread's entry: waits for the start event; unless the stop
// event is already set, runs the search; signals the done event last,
// whatever happened. Returns 0.
unsigned RecordSearchThreadProc(RecordSearchParams* pParams);

// Clears the start, stop and done signals of a block no worker uses any more,
// so that what an earlier search left behind cannot reach the next one.
void ResetRecordSearchEvents(RecordSearchParams& params);

// Creates the detached worker thread for pParams. False when no thread could
// be created: then no done event will ever come.
bool StartRecordSearchThread(RecordSearchParams* pParams);
