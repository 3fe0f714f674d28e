#pragma once

#include <chrono>
#include <cstdint>

#include "engine/ProgressReceiver.h"

// About 30 reports a second: a bar that moves smoothly to the eye.
inline constexpr std::chrono::milliseconds PROGRESS_INTERVAL{33};
// A report waits at least this many times as long as the previous one took
// the receiver, so a slow receiver (a bar repainting on a busy machine)
// takes no more than about a twentieth of the time.
inline constexpr int PROGRESS_RECEIVER_SHARE = 20;

// Passes a computation's progress on to a receiver at most once per
// interval. A progress bar repaints on every position it takes, which costs
// far more than computing one entry, so the computation offers positions
// after each block of its work, never per entry, and only those that come
// an interval after the previous report reach the receiver (longer when the
// receiver is slow, see PROGRESS_RECEIVER_SHARE). Finish passes on the last
// position offered, so the bar ends where it would have ended with every
// position reported. Without a receiver nothing is timed.
class CProgressThrottle {
public:
    using CClock = std::chrono::steady_clock;

    explicit CProgressThrottle(IProgressReceiver* pReceiver, CClock::duration interval = PROGRESS_INTERVAL)
        : m_pReceiver(pReceiver)
        , m_Interval(interval)
        , m_Wait(interval)
    {}

    // Announces the end of the scale and starts the first interval.
    void AnnounceEnd(int64_t nEnd);
    // A position reached; reported when the wait has passed since the last
    // report (or the announcement).
    void Offer(int64_t nPos);
    // Reports the last position offered unless it was the last reported.
    void Finish();

private:
    void Report(int64_t nPos, CClock::time_point now);

    IProgressReceiver* m_pReceiver;
    CClock::duration m_Interval;
    CClock::duration m_Wait;  // the interval, or longer after a slow report
    CClock::time_point m_LastReport;
    int64_t m_nOffered = 0;
    int64_t m_nReported = 0;
    bool m_bReported = false;  // m_nReported holds the last report
    bool m_bPending = false;   // m_nOffered has not reached the receiver
};
