// A progress bar with a 64-bit range: the control itself takes 32-bit values,
// so ranges and positions are divided by a power of two that brings the
// upper bound below 2^30.
#pragma once

#include <cstdint>

class QProgressBar;

class CScaledProgressCtrl {
public:
    // Binds the control the form built; every call below acts on it.
    void Attach(QProgressBar* pBar) { m_pBar = pBar; }

    // The control's own 16-bit range and position, unscaled.
    void SetRange(int16_t nLower, int16_t nUpper);
    void SetPos(int nPos);

    // Chooses the divisor from nUpper, then sets the scaled range.
    void SetRange64(int64_t nLower, int64_t nUpper);
    // Sets the scaled position; returns the previous one times the divisor.
    int64_t SetPos64(int64_t nPos);
    int64_t GetDivisor() const { return m_nDivisor; }

    // Upper bounds from this value on are divided.
    static constexpr int64_t SCALE_LIMIT = int64_t{1} << 30;

private:
    QProgressBar* m_pBar = nullptr;
    int64_t m_nDivisor = 1;
};
