/*
 * Reads a start number written in decimal, with an optional sign, fraction and exponent, as an
 * exact integer and never through floating point. ReadDecimalForm splits the text into significant
 * digits and a power of ten. ParseStartNumber then refuses zero and negatives, lets only trailing
 * zeros fall behind the point, and checks the digit count before converting, so from_chars never
 * sees more than 19 digits. Every refusal shows the argument through ArgumentInMessage.
 */
#include "cli/StartNumber.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace {

// Far past the 19 digits a start can have, so an exponent read as this is refused either way.
constexpr int64_t MAX_EXPONENT = 1'000'000;

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The decimal form: digits, an optional fraction, an optional exponent.
struct SDecimalForm {
    std::string m_szDigits;  // integer and fraction digits, leading zeros removed
    int64_t m_nScale = 0;    // the value is m_szDigits * 10^m_nScale
};

// Example: "+0042" reads 42, "-000" reads 0, "1234567" reads a million; a sign with no digits
// after it, or any other character, fails.
bool ReadExponent(std::string_view text, int64_t& nExponent)
{
    bool bNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        bNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigits(text))
        return false;
    // Leading zeros say nothing; an exponent of more than six digits after
    // them is far out of range either way, so it is read as a million.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    nExponent = text.empty() ? 0 : MAX_EXPONENT;
    if (!text.empty() && text.size() <= 6)
        std::from_chars(text.data(), text.data() + text.size(), nExponent);
    if (bNegative)
        nExponent = -nExponent;
    return true;
}

// The text splits at its first e or E, then at its first point; a second point or a sign left in
// the mantissa fails IsDigits. Example "2.5e9": exponent 9, digits "25", scale 9 - 1 = 8. "5." and
// ".5" pass, while "." and "e5" fail.
bool ReadDecimalForm(std::string_view text, SDecimalForm& form)
{
    int64_t nExponent = 0;
    if (const std::size_t nE = text.find_first_of("eE"); nE != std::string_view::npos) {
        if (!ReadExponent(text.substr(nE + 1), nExponent))
            return false;
        text = text.substr(0, nE);
    }
    std::string_view fraction;
    if (const std::size_t nPoint = text.find('.'); nPoint != std::string_view::npos) {
        fraction = text.substr(nPoint + 1);
        text = text.substr(0, nPoint);
    }
    if ((text.empty() && fraction.empty()) || !IsDigits(text) || !IsDigits(fraction))
        return false;
    form.m_szDigits = std::string(text) + std::string(fraction);
    // Digits that are all zeros leave the string empty, which the caller takes as zero.
    form.m_szDigits.erase(0, std::min(form.m_szDigits.find_first_not_of('0'), form.m_szDigits.size()));
    form.m_nScale = nExponent - static_cast<int64_t>(fraction.size());
    return true;
}

}  // namespace

std::string ArgumentInMessage(std::string_view text)
{
    constexpr std::size_t MAX_SHOWN = 60;
    if (text.size() <= MAX_SHOWN)
        return std::string(text);
    // Example: a 100-character argument shows its first 60 characters followed by "... (100
    // characters)".
    return std::string(text.substr(0, MAX_SHOWN)) + "... (" + std::to_string(text.size()) + " characters)";
}

SStartNumber ParseStartNumber(std::string_view text)
{
    const std::string szShown = ArgumentInMessage(text);
    const std::string szQuoted = "\"" + szShown + "\"";
    const auto refuse = [](std::string szWhy) { return SStartNumber{0, std::move(szWhy)}; };
    std::string_view body = text;
    // The sign is taken off here, so "-5" reads as 5 and is refused as negative just below.
    const bool bNegative = body.starts_with('-');
    if (bNegative || body.starts_with('+'))
        body.remove_prefix(1);
    SDecimalForm form;
    if (!ReadDecimalForm(body, form))
        return refuse(szQuoted + " is not a number");
    if (form.m_szDigits.empty() || bNegative)
        return refuse("must be 1 or more, not " + szShown);
    // Example "2.50e1": digits "250", scale 1 - 2 = -1; the one dropped digit is '0', leaving "25"
    // at scale 0. "1.5" is refused, and so is "0.05", whose digits "5" are fewer than the two
    // places dropped.
    if (form.m_nScale < 0) {
        // Only trailing zeros may fall behind the decimal point.
        const std::size_t nDropped = static_cast<std::size_t>(-form.m_nScale);
        if (nDropped >= form.m_szDigits.size()
            || form.m_szDigits.find_first_not_of('0', form.m_szDigits.size() - nDropped) != std::string::npos)
            return refuse("must be a whole number, not " + szShown);
        form.m_szDigits.resize(form.m_szDigits.size() - nDropped);
        form.m_nScale = 0;
    }
    const std::string szTooLarge = "must be at most " + std::to_string(MAX_START_NUMBER) + ", not " + szShown;
    // The value has size + scale digits; more than 19 cannot fit a uint64. This check also keeps
    // the append below from adding up to a million zeros.
    if (static_cast<int64_t>(form.m_szDigits.size()) + form.m_nScale > 19)
        return refuse(szTooLarge);
    form.m_szDigits.append(static_cast<std::size_t>(form.m_nScale), '0');
    uint64_t nValue = 0;
    std::from_chars(form.m_szDigits.data(), form.m_szDigits.data() + form.m_szDigits.size(), nValue);
    // Nineteen digits can still exceed MAX_START_NUMBER.
    if (nValue > static_cast<uint64_t>(MAX_START_NUMBER))
        return refuse(szTooLarge);
    return SStartNumber{static_cast<int64_t>(nValue), {}};
}
