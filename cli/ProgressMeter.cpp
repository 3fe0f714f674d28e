/*
 * Draws the search's progress at a steady pace. Update redraws only once the due time m_NextShow
 * has passed, and Show formats the line through LineText: a Live line is rewritten in place with a
 * carriage return and erase-to-end, a Lines line is appended. Clear and Finish take a live line
 * away before other text reaches the terminal, and the None style makes Update and Finish return
 * at once. Rate and time left are measured over this session only, from m_nSessionStart and
 * m_Start.
 */
#include "cli/ProgressMeter.h"

#include <cinttypes>
#include <cmath>

namespace {

// A terminal line follows the search closely; a log gets a line a minute.
constexpr std::chrono::milliseconds LIVE_INTERVAL{250};
constexpr std::chrono::seconds LINES_INTERVAL{60};

// Hours are not wrapped and the fraction is cut off, so 90061.7 s gives 25:01:01.
std::string DurationText(double dSeconds)
{
    const int64_t nSeconds = static_cast<int64_t>(dSeconds);
    char szText[64];
    std::snprintf(szText, sizeof szText, "%" PRId64 ":%02d:%02d", nSeconds / 3600, static_cast<int>(nSeconds / 60 % 60),
                  static_cast<int>(nSeconds % 60));
    return szText;
}

std::string RateText(double dPerSecond)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.2f million/s", dPerSecond / 1e6);
    return szText;
}

}  // namespace

CProgressMeter::CProgressMeter(std::FILE* pOut, EProgressStyle eStyle, int64_t nFirst, int64_t nEnd, int64_t nNext)
    : m_pOut(pOut)
    , m_eStyle(eStyle)
    , m_nFirst(nFirst)
    , m_nEnd(nEnd)
    , m_nSessionStart(nNext)
    , m_Start(CClock::now())
    , m_NextShow(m_Start + (eStyle == EProgressStyle::Live ? CClock::duration(LIVE_INTERVAL) : LINES_INTERVAL))
{}

void CProgressMeter::Update(int64_t nNext)
{
    if (m_eStyle == EProgressStyle::None)
        return;
    const CClock::time_point now = CClock::now();
    if (now < m_NextShow)
        return;
    Show(nNext, now);
    // The next due time counts from now, not from the old due time, so a search that calls Update
    // rarely does not get a burst of lines.
    m_NextShow = now + (m_eStyle == EProgressStyle::Live ? CClock::duration(LIVE_INTERVAL) : LINES_INTERVAL);
}

void CProgressMeter::Clear()
{
    // Only a live line is left without a line end; a Lines line already ended with a newline, so
    // there is nothing to take away.
    if (!m_bLineShown || m_eStyle != EProgressStyle::Live)
        return;
    std::fputs("\r\033[K", m_pOut);
    std::fflush(m_pOut);
    m_bLineShown = false;
}

void CProgressMeter::Finish(int64_t nNext)
{
    if (m_eStyle == EProgressStyle::None)
        return;
    Clear();
    const double dSeconds = std::chrono::duration<double>(CClock::now() - m_Start).count();
    const int64_t nTested = nNext - m_nSessionStart;
    // A zero duration gives a rate of 0 rather than a division by zero.
    std::fprintf(m_pOut, "tested %" PRId64 " numbers in %s (%s)\n", nTested, DurationText(dSeconds).c_str(),
                 RateText(dSeconds > 0 ? static_cast<double>(nTested) / dSeconds : 0).c_str());
    std::fflush(m_pOut);
}

std::string CProgressMeter::LineText(int64_t nFirst, int64_t nEnd, int64_t nSessionStart, int64_t nNext,
                                     double dSeconds)
{
    // Rounded down, so 100% means done.
    const double dDone
        = std::floor(1000.0 * static_cast<double>(nNext - nFirst) / static_cast<double>(nEnd - nFirst)) / 1000.0;
    // With nFirst 0, nEnd 3 and nNext 2 the percent is floor(666.7)/1000, shown as 66.6%. The rate
    // counts only this session's numbers while the percent counts from nFirst; with no time or no
    // progress yet the rate is 0 and the time left reads unknown.
    const double dRate = dSeconds > 0 ? static_cast<double>(nNext - nSessionStart) / dSeconds : 0;
    const std::string szLeft = dRate > 0 ? DurationText(static_cast<double>(nEnd - nNext) / dRate) : "unknown";
    char szText[256];
    std::snprintf(szText, sizeof szText, "%5.1f%%  %s  at %" PRId64 "  %s left", 100 * dDone, RateText(dRate).c_str(),
                  nNext, szLeft.c_str());
    return szText;
}

void CProgressMeter::Show(int64_t nNext, CClock::time_point now)
{
    const double dSeconds = std::chrono::duration<double>(now - m_Start).count();
    const std::string szLine = LineText(m_nFirst, m_nEnd, m_nSessionStart, nNext, dSeconds);
    if (m_eStyle == EProgressStyle::Live)
        std::fprintf(m_pOut, "\r\033[K%s", szLine.c_str());
    else
        std::fprintf(m_pOut, "%s\n", szLine.c_str());
    std::fflush(m_pOut);
    m_bLineShown = true;
}
