#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

enum class EProgressStyle {
    None,   // --quiet
    Live,   // a terminal: one line rewritten in place
    Lines,  // a file or a pipe: a plain line now and then
};

// The progress of a record search on standard error: percent done, numbers
// per second, the current number and the time left, timed by the clock.
class CProgressMeter {
public:
    using CClock = std::chrono::steady_clock;

    // The range is nFirst .. nEnd - 1; this session starts at nNext.
    CProgressMeter(std::FILE* pOut, EProgressStyle eStyle, int64_t nFirst, int64_t nEnd, int64_t nNext);

    // The search has tested every number below nNext; shows it when due.
    void Update(int64_t nNext);
    // Takes the live line away before results go to the same terminal; the
    // next Update draws it again.
    void Clear();
    // Clears the live line and says how much this session tested.
    void Finish(int64_t nNext);

    // The text of one progress line (without line end), for a session that
    // has tested nNext - nSessionStart numbers in dSeconds.
    static std::string LineText(int64_t nFirst, int64_t nEnd, int64_t nSessionStart, int64_t nNext, double dSeconds);

private:
    void Show(int64_t nNext, CClock::time_point now);

    std::FILE* m_pOut;
    EProgressStyle m_eStyle;
    int64_t m_nFirst;
    int64_t m_nEnd;
    int64_t m_nSessionStart;
    CClock::time_point m_Start;
    CClock::time_point m_NextShow;
    bool m_bLineShown = false;
};
