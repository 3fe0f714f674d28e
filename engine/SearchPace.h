// The pace of a running record search: how many start numbers it tests per
// second lately, and how long the rest of its range should take. Fed
// samples of (elapsed time, current number); the time left weighs each
// remaining start by the work it is expected to take, which grows like the
// average sequence length, about a constant times ln n.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

class CSearchPace {
public:
    // The rate is measured over the samples of the last RATE_WINDOW_MS.
    static constexpr uint64_t RATE_WINDOW_MS = 5000;

    // A search of [nFirst, nLast); nothing done at elapsed time 0.
    CSearchPace(int64_t nFirst, int64_t nLast);

    // The search was at nCurrent (the starts below it are done) after
    // nElapsedMs. Samples come in order of time; one that goes back in time
    // or in number is ignored.
    void AddSample(uint64_t nElapsedMs, int64_t nCurrent);

    // Numbers per second over the recent window; none before any progress.
    std::optional<double> Rate() const;
    // Numbers per second since the start; none before any progress.
    std::optional<double> AverageRate() const;
    // Seconds until the range is done at the work rate measured so far;
    // none before any progress, 0 once the range is done.
    std::optional<double> SecondsLeft() const;

    int64_t First() const { return m_nFirst; }
    int64_t Last() const { return m_nLast; }

    // The expected work of the starts in [nFrom, nTo), in units of one
    // start of weight 1: the integral of max(ln n, 1). Empty ranges weigh 0.
    static long double Work(int64_t nFrom, int64_t nTo);

private:
    struct SSample {
        uint64_t m_nElapsedMs;
        int64_t m_nCurrent;
    };

    const SSample& Newest() const { return m_Samples.back(); }
    bool HasProgress() const;

    int64_t m_nFirst;
    int64_t m_nLast;
    // The samples of the rate window, and the one just before it; the first
    // is the start of the search until the window has moved past it.
    std::deque<SSample> m_Samples;
};
