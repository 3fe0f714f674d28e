/*
 * Wraps the buffer writers in std::string results and parses plain decimal text back into a wide
 * number. Parsing checks the whole text first, then reads the low, middle and high limbs as
 * 18-digit slices counted from the right, the high limb taking whatever is left.
 */
#include "engine/WideNumberText.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t LIMB_DIGITS = 18;
constexpr std::size_t MAX_DIGITS = 55;

// The limb whose last digit lies nFromRight digits from the end of text.
bool ReadLimb(std::string_view text, std::size_t nFromRight, int64_t& nLimb)
{
    // Text too short to reach this limb leaves it zero, so a 20-digit text gets a high limb of 0.
    if (text.size() <= nFromRight) {
        nLimb = 0;
        return true;
    }
    const std::size_t nEnd = text.size() - nFromRight;
    const std::size_t nBegin = nEnd > LIMB_DIGITS ? nEnd - LIMB_DIGITS : 0;
    // The high limb takes every digit left of the two lower ones.
    const std::size_t nStart = nFromRight == 2 * LIMB_DIGITS ? 0 : nBegin;
    const auto result = std::from_chars(text.data() + nStart, text.data() + nEnd, nLimb);
    // A 19-digit high limb above the int64_t maximum overflows here and refuses the text.
    return result.ec == std::errc() && result.ptr == text.data() + nEnd;
}

}  // namespace

std::string WideNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    value.ToText(szText);
    return szText;
}

std::string GroupedWideNumberText(const CWideNumber& value)
{
    char szText[NUMBER_TEXT_SIZE];
    WriteGroupedText(szText, value);
    return szText;
}

std::string GroupedStartText(int64_t nNumber)
{
    char szText[NUMBER_TEXT_SIZE];
    WriteGroupedText(szText, nNumber);
    return szText;
}

std::optional<CWideNumber> WideNumberFromText(std::string_view text)
{
    const bool bDigits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A leading zero is refused except in the single text "0".
    if (text.empty() || text.size() > MAX_DIGITS || !bDigits || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    CWideNumber value;
    if (!ReadLimb(text, 0, value.m_Low) || !ReadLimb(text, LIMB_DIGITS, value.m_Mid)
        || !ReadLimb(text, 2 * LIMB_DIGITS, value.m_High))
        return std::nullopt;
    return value;
}
