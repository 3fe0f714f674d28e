/*
 * Writes wide numbers and 64-bit starts as plain or grouped decimal text in fixed buffers; each
 * WriteGroupedText writes the plain digits, then groups them in the same buffer.
 */
#include "engine/WideNumber.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>

void CWideNumber::ToText(char (&szBuffer)[NUMBER_TEXT_SIZE]) const
{
    // Lower limbs are zero-padded to 18 digits once a higher limb is printed, so 10^18 prints as 1
    // followed by eighteen zeros.
    if (m_High > 0)
        std::snprintf(szBuffer, sizeof szBuffer, "%" PRId64 "%018" PRId64 "%018" PRId64, m_High, m_Mid, m_Low);
    else if (m_Mid > 0)
        std::snprintf(szBuffer, sizeof szBuffer, "%" PRId64 "%018" PRId64, m_Mid, m_Low);
    else
        std::snprintf(szBuffer, sizeof szBuffer, "%" PRId64, m_Low);
}

void GroupDigits(char (&szOutput)[NUMBER_TEXT_SIZE], const char* pszDigits)
{
    // Built from the right end of a scratch buffer, so input and output may
    // share storage, then moved to the start of the output.
    char szGrouped[NUMBER_TEXT_SIZE];
    std::size_t nPos = NUMBER_TEXT_SIZE - 1;
    szGrouped[nPos] = '\0';
    const std::size_t nDigits = std::strlen(pszDigits);
    for (std::size_t k = 0; k < nDigits; ++k) {
        const bool bSeparator = k > 0 && k % 6 == 0;
        if (nPos < (bSeparator ? 2u : 1u))
            break;
        if (bSeparator)
            szGrouped[--nPos] = '.';
        szGrouped[--nPos] = pszDigits[nDigits - 1 - k];
    }
    // Copies the terminator too, since NUMBER_TEXT_SIZE - nPos counts it.
    std::memcpy(szOutput, szGrouped + nPos, NUMBER_TEXT_SIZE - nPos);
}

void WriteGroupedText(char (&szText)[NUMBER_TEXT_SIZE], const CWideNumber& value)
{
    value.ToText(szText);
    GroupDigits(szText, szText);
}

void WriteGroupedText(char (&szText)[NUMBER_TEXT_SIZE], int64_t nNumber)
{
    // Leaves one byte for the terminator; a 64-bit value needs at most 20 characters, so to_chars
    // never runs out of room.
    const auto result = std::to_chars(szText, szText + NUMBER_TEXT_SIZE - 1, nNumber);
    *result.ptr = '\0';
    GroupDigits(szText, szText);
}
