// The pieces behind the command line: reading start numbers, wide number
// texts, and the checkpoint text.
#include <gtest/gtest.h>

#include "cli/Checkpoint.h"
#include "cli/HelpFormatter.h"
#include "cli/StartNumber.h"
#include "cli/WideNumberText.h"

namespace {

struct SNumberCase {
    const char* m_pszText;
    int64_t m_nValue;        // when accepted
    const char* m_pszError;  // part of the reason when refused, else nullptr
};

TEST(StartNumberTest, ReadsWhatPeopleWriteAndRefusesTheRest)
{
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
    checkpoint.m_nElapsedMs = 4000000000;
    checkpoint.m_Records = {{{ERecordKind::Maximum, 5, {16, 0, 0}, 0}, 10},
                            {{ERecordKind::Length, 5, {}, 5}, 10},
                            {{ERecordKind::Maximum, 7, {52, 0, 0}, 0}, 3999999999}};
    std::string szError;
    EXPECT_EQ(CheckpointFromText(CheckpointToText(checkpoint), szError), checkpoint) << szError;
    EXPECT_EQ(checkpoint.Running(), (SRunningRecords{{52, 0, 0}, 5}));
}

TEST(CheckpointTextTest, RefusesAStateNoSearchCanBeIn)
{
    SCheckpoint checkpoint;
    checkpoint.m_nFirst = 1;
    checkpoint.m_nLast = 10;
    checkpoint.m_nNext = 4;
    checkpoint.m_Records = {{{ERecordKind::Maximum, 1, {1, 0, 0}, 0}, 0},
                            {{ERecordKind::Maximum, 2, {2, 0, 0}, 0}, 0},
                            {{ERecordKind::Maximum, 3, {16, 0, 0}, 0}, 0}};
    std::string szError;
    ASSERT_TRUE(CheckpointFromText(CheckpointToText(checkpoint), szError));

    SCheckpoint notBeating = checkpoint;
    notBeating.m_Records[2].m_Record.m_Max = {2, 0, 0};
    SCheckpoint pastNext = checkpoint;
    pastNext.m_nNext = 3;
    SCheckpoint pastLast = checkpoint;
    pastLast.m_nNext = 12;
    SCheckpoint noFirstRecord = checkpoint;
    noFirstRecord.m_Records.erase(noFirstRecord.m_Records.begin());
    for (const SCheckpoint& bad : {notBeating, pastNext, pastLast, noFirstRecord})
        EXPECT_FALSE(CheckpointFromText(CheckpointToText(bad), szError));
}

}  // namespace
