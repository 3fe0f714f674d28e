#pragma once

#include <cstddef>
#include <cstdint>

// A value of a Collatz sequence, far beyond 64 bits, as three signed 64-bit
// limbs in base 10^18: value = m_High * 10^36 + m_Mid * 10^18 + m_Low.
// m_Low and m_Mid stay in 0 .. 10^18 - 1; m_High is never normalised.

inline constexpr int64_t WIDE_BASE = 1'000'000'000'000'000'000;
inline constexpr int64_t WIDE_HALF_BASE = 500'000'000'000'000'000;

// Every number text (plain or grouped) lives in a buffer of this many bytes.
inline constexpr std::size_t NUMBER_TEXT_SIZE = 100;

class CWideNumber {
public:
    int64_t m_Low = 0;
    int64_t m_Mid = 0;
    int64_t m_High = 0;

    // Start numbers are 1 or more; the split truncates like signed division.
    static constexpr CWideNumber FromInt64(int64_t nValue)
    {
        return CWideNumber{nValue % WIDE_BASE, nValue / WIDE_BASE, 0};
    }

    // 10^18 is even, so the low limb's parity is the value's parity.
    constexpr bool IsOdd() const { return (m_Low & 1) != 0; }

    // The end of a sequence: all three limbs tested.
    constexpr bool IsOne() const { return m_Low == 1 && m_Mid == 0 && m_High == 0; }

    // value = 3 * value + 1; a carry may ripple from the low to the high limb.
    constexpr void TripleAddOne()
    {
        m_Low = 3 * m_Low + 1;
        m_Mid = 3 * m_Mid;
        m_High = 3 * m_High;
        if (m_Low >= WIDE_BASE) {
            m_Mid += m_Low / WIDE_BASE;
            m_Low %= WIDE_BASE;
        }
        if (m_Mid >= WIDE_BASE) {
            m_High += m_Mid / WIDE_BASE;
            m_Mid %= WIDE_BASE;
        }
    }

    // value = value / 2, for an even value. An odd upper limb hands half a
    // base down to the limb below it.
    constexpr void Halve()
    {
        const bool bHighOdd = (m_High & 1) != 0;
        const bool bMidOdd = (m_Mid & 1) != 0;
        m_High /= 2;
        m_Mid /= 2;
        m_Low /= 2;
        if (bHighOdd)
            m_Mid += WIDE_HALF_BASE;
        if (bMidOdd)
            m_Low += WIDE_HALF_BASE;
    }

    // Negative, zero or positive as a < b, a == b, a > b (limbs signed).
    static constexpr int Compare(const CWideNumber& a, const CWideNumber& b)
    {
        if (a.m_High != b.m_High)
            return a.m_High < b.m_High ? -1 : 1;
        if (a.m_Mid != b.m_Mid)
            return a.m_Mid < b.m_Mid ? -1 : 1;
        if (a.m_Low != b.m_Low)
            return a.m_Low < b.m_Low ? -1 : 1;
        return 0;
    }

    // Plain decimal text, no separators; at most 55 digits.
    void ToText(char (&szBuffer)[NUMBER_TEXT_SIZE]) const;

    friend constexpr bool operator==(const CWideNumber&, const CWideNumber&) = default;
};

// Writes pszDigits with a "." after every six digits counted from the right
// ("1234567" -> "1.234567"). Output and input may be the same buffer. An
// input too long for the buffer (more than 85 digits) keeps its rightmost
// digits that fit.
void GroupDigits(char (&szOutput)[NUMBER_TEXT_SIZE], const char* pszDigits);

// The grouped decimal text of a number ("1.234567"), written into szText
// without allocating: the one writer behind the windows' fields and lists,
// the command line's grouped tables and the record search's reports.
void WriteGroupedText(char (&szText)[NUMBER_TEXT_SIZE], const CWideNumber& value);
void WriteGroupedText(char (&szText)[NUMBER_TEXT_SIZE], int64_t nNumber);
