// The pieces behind the command line: reading start numbers, wide number
// texts, and the checkpoint text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/Checkpoint.h"
#include "cli/HelpFormatter.h"
#include "cli/StartNumber.h"
#include "engine/WideNumberText.h"

namespace {

// Tests for the reading of start numbers, word wrapping, wide-number text and checkpoint text.
// Each test runs a table of cases, or one value changed in several ways, through the function
// under test. The checkpoint tests write an SCheckpoint with CheckpointToText and read it back
// with CheckpointFromText. Any refusal therefore comes from what the reader checks in the
// contents, since the text it reads is always freshly written.
struct SNumberCase {
    const char* m_pszText;
    int64_t m_nValue;        // when accepted
    const char* m_pszError;  // part of the reason when refused, else nullptr
};

TEST(StartNumberTest, ReadsWhatPeopleWriteAndRefusesTheRest)
{
    // An exponent is applied exactly, and the result must come out whole and within range. For
    // example, "120e-1" is 12, but "15e-1" is 1.5 and is refused. Leading zeros in the exponent do
    // not count, so "1e0000000000000000009" is 10^9. MAX_START_NUMBER is 9223372036854775806, one
    // below INT64_MAX, so 9223372036854775807 is refused as too large.
    const SNumberCase cases[] = {
        {"1", 1, nullptr},
        {"+7", 7, nullptr},
        {"007", 7, nullptr},
        {"4000000000", 4000000000, nullptr},
        {"1e9", 1000000000, nullptr},
        {"1E9", 1000000000, nullptr},
        {"2.5e9", 2500000000, nullptr},
        {"1.000", 1, nullptr},
        {"120e-1", 12, nullptr},
        {"9223372036854775806", MAX_START_NUMBER, nullptr},
        {"2e0000003", 2000, nullptr},
        {"1e0000000000000000009", 1000000000, nullptr},
        {"1e+0009", 1000000000, nullptr},
        {"7e000", 7, nullptr},
        {"5e-0000001", 0, "must be a whole number"},
        {"1e0000000000000000019", 0, "must be at most"},
        {"1e-0000000000000000019", 0, "must be a whole number"},
        {"9.223372036854775806e18", MAX_START_NUMBER, nullptr},
        {"0", 0, "must be 1 or more, not 0"},
        {"0e5", 0, "must be 1 or more"},
        {"-5", 0, "must be 1 or more, not -5"},
        {"9223372036854775807", 0, "must be at most 9223372036854775806"},
        {"18446744073709551616", 0, "must be at most"},
        {"1e19", 0, "must be at most"},
        {"1e999999999999", 0, "must be at most"},
        {"1.5", 0, "must be a whole number"},
        {"15e-1", 0, "must be a whole number"},
        {"1e-999999999", 0, "must be a whole number"},
        {"", 0, "\"\" is not a number"},
        {"abc", 0, "\"abc\" is not a number"},
        {"1,000", 0, "is not a number"},
        {"0x10", 0, "is not a number"},
        {" 5", 0, "is not a number"},
        {"1e", 0, "is not a number"},
        {".", 0, "is not a number"},
        {"--5", 0, "is not a number"},
    };
    for (const SNumberCase& c : cases) {
        const SStartNumber number = ParseStartNumber(c.m_pszText);
        // For a refused case, only a part of the reason is checked; the returned value is not
        // looked at.
        if (c.m_pszError == nullptr) {
            EXPECT_EQ(number.m_szError, "") << c.m_pszText;
            EXPECT_EQ(number.m_nValue, c.m_nValue) << c.m_pszText;
        } else {
            EXPECT_NE(number.m_szError.find(c.m_pszError), std::string::npos)
                << c.m_pszText << ": " << number.m_szError;
        }
    }
}

TEST(WrapWordsTest, BreaksBetweenWordsOnly)
{
    // A word longer than the width gets a line of its own and is never split. Line breaks already
    // in the text are kept, including a final one.
    const struct {
        const char* pszText;
        std::size_t nWidth;
        const char* pszWrapped;
    } CASES[] = {
        {"", 10, ""},
        {"short", 10, "short"},
        {"one two three", 7, "one two\nthree"},
        {"one two three", 13, "one two three"},
        {"a verylongword b", 5, "a\nverylongword\nb"},
        {"first line\nsecond line here\n", 11, "first line\nsecond line\nhere\n"},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(WrapWords(c.pszText, c.nWidth), c.pszWrapped) << c.pszText;
}

TEST(WideNumberTextTest, ReadsBackWhatToTextWrites)
{
    // WideNumberFromText returns something that tests false on bad text and is compared whole on a
    // round trip. The bad texts include a leading zero, a sign, a non-digit and a too-long number.
    const CWideNumber values[]
        = {{1, 0, 0}, {999999999999999999, 0, 0}, {0, 1, 0}, {5, 1, 0}, {783760070800781248, 2955, 0},
           {0, 0, 1}, {1, 2, 3074457345618258601}};
    for (const CWideNumber& value : values)
        EXPECT_EQ(WideNumberFromText(WideNumberText(value)), value) << WideNumberText(value);
    for (const char* pszBad : {"", "01", "1a", "-1", "99999999999999999999000000000000000000000000000000000000"})
        EXPECT_FALSE(WideNumberFromText(pszBad)) << pszBad;
}

TEST(CheckpointTextTest, ReadsBackWhatItWrites)
{
    SCheckpoint checkpoint;
    checkpoint.m_nFirst = 5;
    checkpoint.m_nLast = MAX_START_NUMBER;
    checkpoint.m_nNext = 8;
    // Both this elapsed time and the last record's 3999999999 lie past 2^32, so the round trip
    // shows they are not cut to 32 bits.
    checkpoint.m_nElapsedMs = 4000000000;
    checkpoint.m_Records = {{{ERecordKind::Maximum, 5, {16, 0, 0}, 0}, 10},
                            {{ERecordKind::Length, 5, {}, 5}, 10},
                            {{ERecordKind::Maximum, 7, {52, 0, 0}, 0}, 3999999999}};
    std::string szError;
    EXPECT_EQ(CheckpointFromText(CheckpointToText(checkpoint), szError), checkpoint) << szError;
    // Running() gives the maximum 52 from the record for 7 and the length 5. The maximum 16 from
    // the record for 5 is passed over.
    EXPECT_EQ(checkpoint.Running(), (SRunningRecords{{52, 0, 0}, 5}));
}

struct SForgedCase {
    const char* m_pszName;
    std::function<void(SCheckpoint&)> m_fnForge;
    const char* m_pszError;  // names the wrong field
};

// A checkpoint forged with a fitting checksum: every stored record is
// computed again and every field bounded, and the message names the field.
TEST(CheckpointTextTest, ForgedContentsAreRefusedByName)
{
    SCheckpoint real;
    real.m_nFirst = 27;
    real.m_nLast = 100;
    real.m_nNext = 28;
    real.m_nElapsedMs = 5;
    // These are the values the reader computes again for 27. The unforged text passes, as the
    // ASSERT below makes sure before any forgery is tried.
    real.m_Records = {{{ERecordKind::Maximum, 27, {9232, 0, 0}, 0}, 1}, {{ERecordKind::Length, 27, {}, 111}, 1}};
    std::string szError;
    ASSERT_TRUE(CheckpointFromText(CheckpointToText(real), szError)) << szError;
    const SForgedCase cases[] = {
        {"maximum one too high",
         [](SCheckpoint& c) {
             c.m_Records[0].m_Record.m_Max = {9233, 0, 0};
         },
         "record 1 value is not the maximum of 27 (9232)"},
        {"length of 10^18", [](SCheckpoint& c) { c.m_Records[1].m_Record.m_nLength = 1'000'000'000'000'000'000; },
         "record 2 value is not the length of 27 (111)"},
        {"maximum of 10^54",
         [](SCheckpoint& c) { c.m_Records[0].m_Record.m_Max = *WideNumberFromText("1" + std::string(54, '0')); },
         "record 1 value is not the maximum of 27"},
        {"elapsed near 2^63", [](SCheckpoint& c) { c.m_nElapsedMs = INT64_MAX - 5; }, "elapsed_ms is not a time"},
        {"record elapsed near 2^63", [](SCheckpoint& c) { c.m_Records[1].m_nElapsedMs = INT64_MAX - 5; },
         "record 2 elapsed_ms is not a time"},
        {"negative elapsed", [](SCheckpoint& c) { c.m_nElapsedMs = -1; }, "elapsed_ms is not a time"},
        {"next past last", [](SCheckpoint& c) { c.m_nNext = 102; }, "next is not a number from first"},
        {"last past the largest start", [](SCheckpoint& c) { c.m_nLast = INT64_MAX; }, "last is not a start number"},
        {"first of 0", [](SCheckpoint& c) { c.m_nFirst = 0; }, "first is not a start number"},
        {"record beyond next", [](SCheckpoint& c) { c.m_Records[1].m_Record.m_nNumber = 28; },
         "record 2 number is not between"},
    };
    for (const SForgedCase& c : cases) {
        // Each case starts from a fresh copy, so one forgery never carries over into the next
        // case.
        SCheckpoint forged = real;
        c.m_fnForge(forged);
        EXPECT_FALSE(CheckpointFromText(CheckpointToText(forged), szError)) << c.m_pszName;
        // Only a part of the message is checked, enough to show which field or record was named.
        EXPECT_NE(szError.find(c.m_pszError), std::string::npos) << c.m_pszName << ": " << szError;
    }
}

TEST(CheckpointTextTest, RefusesAStateNoSearchCanBeIn)
{
    SCheckpoint checkpoint;
    checkpoint.m_nFirst = 1;
    checkpoint.m_nLast = 10;
    checkpoint.m_nNext = 4;
    // The records are for 1, 2 and 3, and each maximum is above the one before. All three lie
    // below next, which is 4.
    checkpoint.m_Records = {{{ERecordKind::Maximum, 1, {1, 0, 0}, 0}, 0},
                            {{ERecordKind::Maximum, 2, {2, 0, 0}, 0}, 0},
                            {{ERecordKind::Maximum, 3, {16, 0, 0}, 0}, 0}};
    std::string szError;
    // The unchanged state is first shown to be accepted. This way each refusal below comes from
    // its one change.
    ASSERT_TRUE(CheckpointFromText(CheckpointToText(checkpoint), szError));

    SCheckpoint notBeating = checkpoint;
    // Setting the third maximum to 2 no longer beats the 2 recorded for 2.
    notBeating.m_Records[2].m_Record.m_Max = {2, 0, 0};
    SCheckpoint pastNext = checkpoint;
    // With next at 3, the record for 3 is no longer below next.
    pastNext.m_nNext = 3;
    SCheckpoint pastLast = checkpoint;
    // A next of 12 lies beyond last, which is 10.
    pastLast.m_nNext = 12;
    SCheckpoint noFirstRecord = checkpoint;
    // Without the record for 1, the first number, the search could not have reached this state.
    noFirstRecord.m_Records.erase(noFirstRecord.m_Records.begin());
    for (const SCheckpoint& bad : {notBeating, pastNext, pastLast, noFirstRecord})
        EXPECT_FALSE(CheckpointFromText(CheckpointToText(bad), szError));
}

}  // namespace
