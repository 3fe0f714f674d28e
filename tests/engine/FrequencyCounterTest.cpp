#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FrequencyCounter.h"

namespace {

// Every value in one probe chain, all with the same tag: only the values
// themselves tell the rows apart.
struct CConstantHash {
    std::size_t operator()(const CWideNumber&) const { return 0x1234'5678'0000'0007ULL; }
};
// One start slot for all, tags that differ: the tag filter decides.
struct CTagOnlyHash {
    std::size_t operator()(const CWideNumber& value) const { return CWideNumberHash{}(value) << 32; }
};

using CRowPairs = std::vector<std::pair<CWideNumber, int32_t>>;

// The rows by definition: values in order of first occurrence, each with
// the number of its occurrences.
CRowPairs ReferenceRows(const std::vector<CWideNumber>& values)
{
    CRowPairs rows;
    std::map<std::tuple<int64_t, int64_t, int64_t>, std::size_t> rowOf;
    for (const CWideNumber& value : values) {
        const auto [it, bNew] = rowOf.try_emplace({value.m_High, value.m_Mid, value.m_Low}, rows.size());
        if (bNew)
            rows.emplace_back(value, 0);
        ++rows[it->second].second;
    }
    return rows;
}

// Counts the values, checking that Add tells a new row exactly when the
// reference opens one; gives the rows.
template <typename THash>
CRowPairs CountRows(const std::vector<CWideNumber>& values, std::size_t nExpectedRows)
{
    CFrequencyCounter<CWideNumber, THash> counter(nExpectedRows);
    std::size_t nRows = 0;
    for (const CWideNumber& value : values) {
        const bool bNew = counter.Add(value);
        EXPECT_EQ(bNew, counter.Rows().size() > nRows);
        nRows = counter.Rows().size();
    }
    CRowPairs rows;
    for (const auto& row : counter.TakeRows())
        rows.emplace_back(row.m_Value, row.m_nCount);
    return rows;
}

// Values with repeats, a few thousand distinct, some of them differing from
// others only in the middle or the high limb.
std::vector<CWideNumber> MixedValues()
{
    std::mt19937_64 random(11);
    std::vector<CWideNumber> distinct;
    for (int i = 0; i < 3000; ++i) {
        const int64_t nLow = static_cast<int64_t>(random() % 1000);
        distinct.push_back(CWideNumber{nLow, i % 3 == 0 ? 0 : i % 7, i % 5 == 0 ? i % 11 : 0});
    }
    std::vector<CWideNumber> values;
    for (int i = 0; i < 20000; ++i)
        values.push_back(distinct[random() % (i < 5000 ? distinct.size() / 4 : distinct.size())]);
    return values;
}

// Rows, order and counts with the program's hash, with hashes that put
// every value in one probe chain, from a table far too small (it grows
// many times) or one reserved for every row.
TEST(FrequencyCounter, RowsInOrderOfFirstOccurrenceWithTheirCounts)
{
    const std::vector<CWideNumber> values = MixedValues();
    const CRowPairs expected = ReferenceRows(values);
    ASSERT_GT(expected.size(), 1000u);
    for (std::size_t nExpectedRows : {std::size_t{0}, std::size_t{1}, expected.size()}) {
        SCOPED_TRACE(nExpectedRows);
        EXPECT_EQ(CountRows<CWideNumberHash>(values, nExpectedRows), expected);
        EXPECT_EQ(CountRows<CTagOnlyHash>(values, nExpectedRows), expected);
    }
    // Quadratic in the rows: a smaller sample.
    const std::vector<CWideNumber> few(values.begin(), values.begin() + 2000);
    EXPECT_EQ(CountRows<CConstantHash>(few, 0), ReferenceRows(few));
}

TEST(FrequencyCounter, ValuesDifferingInOneUpperLimbAreRowsOfTheirOwn)
{
    const std::vector<CWideNumber> values = {
        {5, 0, 0}, {5, 0, 1}, {5, 1, 0}, {5, 0, 1}, {5, 0, -1}, {5, 0, 0}, {5, 1, 1},
    };
    const CRowPairs expected = {{{5, 0, 0}, 2}, {{5, 0, 1}, 2}, {{5, 1, 0}, 1}, {{5, 0, -1}, 1}, {{5, 1, 1}, 1}};
    EXPECT_EQ(CountRows<CWideNumberHash>(values, 0), expected);
    EXPECT_EQ(CountRows<CConstantHash>(values, 0), expected);
}

// The slot comes from the hash's low bits: values that differ in one limb
// only must still spread there, or the table degrades into one long chain.
TEST(FrequencyCounter, WideHashSpreadsValuesDifferingInOneLimb)
{
    constexpr int VALUES = 1024;
    const struct {
        const char* pszLimb;
        CWideNumber (*fnValue)(int64_t);
    } limbs[] = {
        {"low",
         [](int64_t n) {
             return CWideNumber{n, 7, 7};
         }},
        {"mid",
         [](int64_t n) {
             return CWideNumber{7, n, 7};
         }},
        {"high",
         [](int64_t n) {
             return CWideNumber{7, 7, n};
         }},
    };
    for (const auto& limb : limbs) {
        std::set<std::size_t> slots;
        for (int64_t n = 0; n < VALUES; ++n)
            slots.insert(CWideNumberHash{}(limb.fnValue(n)) % VALUES);
        EXPECT_GT(slots.size(), VALUES / 2u) << limb.pszLimb;
    }
}

// Lengths hash to themselves: these share slots and differ in the tag or
// in the value only.
TEST(FrequencyCounter, LengthsSharingSlotsKeepTheirRows)
{
    CLengthFrequencyCounter counter;
    const int64_t lengths[] = {0, 1, 7, 2, 7, 1 << 20, 0, int64_t{1} << 40, 7, -1};
    for (int64_t nLength : lengths)
        counter.Add(nLength);
    std::vector<std::pair<int64_t, int32_t>> rows;
    for (const CLengthFrequency& row : counter.Rows())
        rows.emplace_back(row.m_Value, row.m_nCount);
    EXPECT_EQ(rows, (std::vector<std::pair<int64_t, int32_t>>{
                        {0, 2}, {1, 1}, {7, 3}, {2, 1}, {1 << 20, 1}, {int64_t{1} << 40, 1}, {-1, 1}}));
}
}  // namespace
