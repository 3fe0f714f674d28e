// A record search as the user-interface thread runs it, without a window: the
// block shared with the worker, the worker itself, the hand-over of its
// reports to the user-interface thread, Stop and its wait, and whether the
// search runs. Whatever the worker reports comes out as signals, emitted on
// the user-interface thread in the worker's order.
#pragma once

#include "engine/RecordSearch.h"

#include <QObject>

#include <atomic>

// Where a search goes on from a saved one: the records of its earlier
// sessions and their time.
struct SSearchResume {
    SRunningRecords m_Running;
    int64_t m_nElapsedMs = 0;
};

class CSearchRun : public QObject {
    Q_OBJECT
public:
    explicit CSearchRun(QObject* pParent = nullptr);
    // A run that goes while its worker is busy stops it first and emits
    // nothing more: whoever listened may be going away too.
    ~CSearchRun() override;

    // Makes a worker for first .. last on nThreads (0 or less: every core)
    // and starts it. A worker of an earlier search is waited for first, and
    // what it still had queued is dropped. False, with nothing changed but
    // the old worker gone, when no thread could be made.
    // A resumed search starts from resume's records and adds its time to
    // every record's.
    bool Start(int64_t nFirst, int64_t nLast, int nThreads, const SSearchResume& resume = {});
    // Ends the search and waits for the worker, serving its requests, then
    // delivers what it had still queued: after Stop no report comes. Emits
    // Stopped. Nothing to wait for without a worker.
    void Stop();

    // The one definition of a running search: true from Start until the
    // search has ended, by Stop (its wait included) or at the end of the
    // range.
    bool IsRunning() const { return m_bRunning; }
    // A worker was made and its done signal has not been taken yet; it may
    // still be between the end of its range and its done signal.
    bool HasWorker() const { return m_bWorkerAlive; }
    // Takes the worker's done signal if it has come: true then, and no worker
    // is left to wait for.
    bool TakeDoneSignal();
    // The start number the worker is at, as it last published it.
    int64_t CurrentNumber() const { return m_Search.m_nCurrent.load(std::memory_order_relaxed); }
    // Emits every report the worker has queued and returns a number below
    // which every start is tested and its records emitted; records at or
    // above it may have come too. For a snapshot of a running search.
    int64_t EmitQueuedReports();

signals:
    // A record, WM_SEARCH_MAX_RECORD or WM_SEARCH_LENGTH_RECORD; the report
    // is valid only during the call.
    void RecordReported(int nMessage, const RecordReport& report);
    // The newest start number tested; the end of a finished range shows last.
    void ProgressReported(int64_t nNumber);
    // The range is finished: the search no longer runs. Emitted in the
    // worker's end actions, before it signals done.
    void Finished();
    // Stop has ended the search and the worker.
    void Stopped();

protected:
    // The worker for m_Search; false when no thread could be made.
    virtual bool BeginSearchThread();

    bool event(QEvent* pEvent) override;

    RecordSearchParams m_Search;

private:
    // What the worker calls, from its own thread. A member of its own, not a
    // base: its virtual table stays put while the run's destructor waits for
    // the worker, and what it calls here is not virtual.
    class CWorkerLink final : public IRecordSearchReceiver {
    public:
        explicit CWorkerLink(CSearchRun& run)
            : m_Run(run)
        {}
        void SendRecord(int nMessage, const RecordReport& report) override { m_Run.SendRecord(nMessage, report); }
        void PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport) override
        {
            m_Run.PostRecord(nMessage, std::move(pReport));
        }
        void PostProgress(int64_t nNumber) override { m_Run.PostProgress(nNumber); }
        void FinishSearch() override { m_Run.FinishSearch(); }

    private:
        CSearchRun& m_Run;
    };

    void SendRecord(int nMessage, const RecordReport& report);
    void PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport);
    void PostProgress(int64_t nNumber);
    // The worker's end actions.
    void FinishSearch();

    bool LaunchWorker();
    void WaitForWorker();
    void OnProgressEvent();

    bool m_bRunning = false;
    bool m_bWorkerAlive = false;
    // At most one progress event waits in the queue; it shows the newest
    // number the worker reported.
    std::atomic<int64_t> m_nNewestProgress = 0;
    std::atomic<bool> m_bProgressQueued = false;
    CWorkerLink m_WorkerLink{*this};
};
