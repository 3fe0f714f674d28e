#include "engine/SearchPace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The integral of max(ln n, 1) from 0 to x. Below e the weight is 1: ln n
// is undefined at 0 and 0 at 1, yet every start, the smallest too, costs at
// least one test. Above e it is n ln n - n, plus e to join the two pieces.
long double WorkBelow(int64_t nX)
{
    const long double x = static_cast<long double>(std::max<int64_t>(nX, 0));
    const long double e = std::numbers::e_v<long double>;
    if (x <= e)
        return x;
    return x * std::log(x) - x + e;
}

// The same integral over [nFrom, nTo), both at least 3, without taking two
// nearly equal large values apart: b ln b - a ln a - (b - a) written as
// (b - a)(ln b - 1) + a ln(1 + (b - a) / a). Near 10^18 the plain
// difference of the closed forms is off by a few starts' work.
long double WorkAboveE(int64_t nFrom, int64_t nTo)
{
    const long double a = static_cast<long double>(nFrom);
    const long double n = static_cast<long double>(nTo - nFrom);
    return n * (std::log(static_cast<long double>(nTo)) - 1) + a * std::log1p(n / a);
}

// Where the weight max(ln n, 1) leaves 1 and follows ln n, rounded up to a
// whole start.
constexpr int64_t LOG_FROM = 3;

}  // namespace

CSearchPace::CSearchPace(int64_t nFirst, int64_t nLast)
    : m_nFirst(nFirst)
    , m_nLast(std::max(nFirst, nLast))
{
    m_Samples.push_back({0, nFirst});
}

long double CSearchPace::Work(int64_t nFrom, int64_t nTo)
{
    if (nTo <= nFrom)
        return 0;
    if (nFrom >= LOG_FROM)
        return WorkAboveE(nFrom, nTo);
    if (nTo <= LOG_FROM)
        return WorkBelow(nTo) - WorkBelow(nFrom);
    return WorkBelow(LOG_FROM) - WorkBelow(nFrom) + WorkAboveE(LOG_FROM, nTo);
}

void CSearchPace::AddSample(uint64_t nElapsedMs, int64_t nCurrent)
{
    if (nElapsedMs < Newest().m_nElapsedMs || nCurrent < Newest().m_nCurrent)
        return;
    m_Samples.push_back({nElapsedMs, std::min(nCurrent, m_nLast)});
    // Keep one sample at or before the window's start, so the window is
    // always covered whole.
    while (m_Samples.size() > 2 && m_Samples[1].m_nElapsedMs + RATE_WINDOW_MS <= nElapsedMs)
        m_Samples.pop_front();
}

bool CSearchPace::HasProgress() const
{
    return Newest().m_nCurrent > m_nFirst && Newest().m_nElapsedMs > 0;
}

std::optional<double> CSearchPace::Rate() const
{
    if (!HasProgress())
        return std::nullopt;
    const SSample& oldest = m_Samples.front();
    const uint64_t nMs = Newest().m_nElapsedMs - oldest.m_nElapsedMs;
    if (nMs == 0)
        return std::nullopt;
    return static_cast<double>(Newest().m_nCurrent - oldest.m_nCurrent) * 1000.0 / static_cast<double>(nMs);
}

std::optional<double> CSearchPace::AverageRate() const
{
    if (!HasProgress())
        return std::nullopt;
    return static_cast<double>(Newest().m_nCurrent - m_nFirst) * 1000.0 / static_cast<double>(Newest().m_nElapsedMs);
}

// The work done on [first, current) in the time so far sets the work rate;
// the work of [current, last) at that rate is the time left.
std::optional<double> CSearchPace::SecondsLeft() const
{
    if (!HasProgress())
        return std::nullopt;
    const int64_t nCurrent = Newest().m_nCurrent;
    if (nCurrent >= m_nLast)
        return 0.0;
    const long double workDone = Work(m_nFirst, nCurrent);
    const long double seconds = static_cast<long double>(Newest().m_nElapsedMs) / 1000;
    return static_cast<double>(Work(nCurrent, m_nLast) * seconds / workDone);
}
