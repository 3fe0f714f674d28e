/*
 * Runs the range command. ForEachSummary summarizes the starts of FIRST..LAST a block at a time
 * through SummarizeBlock and hands each summary, in order, to one of three writers. WriteEntries
 * streams one row per start while SRangeRecords tracks the two records, then writes them as two
 * more rows in JSON or as two text lines otherwise; the frequency writers feed a counter and write
 * its rows only after the whole range is counted. RunRangeCommand picks the writer from
 * --frequencies and turns a failed flush into exit status 1.
 */
#include "cli/RangeCommand.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/FrequencyCounter.h"
#include "engine/SequenceBlock.h"

namespace {

// One buffer of this many summaries is reused for every block.
constexpr int64_t RANGE_BLOCK = 1 << 16;

// The records as the multiple-sequences window keeps them: both start at 0
// (at start number 0) and only a strictly greater value replaces them, so
// a tie keeps the smaller start.
struct SRangeRecords {
    CWideNumber m_Max;
    int64_t m_nMaxAt = 0;
    int64_t m_nLength = 0;
    int64_t m_nLengthAt = 0;

    void Take(int64_t nNumber, const CSequenceSummary& summary)
    {
        // Only a strictly greater value replaces the record, so on equal values the earlier start
        // stays; if no start beats zero the record stays at start 0.
        if (CWideNumber::Compare(summary.m_Max, m_Max) > 0) {
            m_Max = summary.m_Max;
            m_nMaxAt = nNumber;
        }
        if (summary.m_nLength > m_nLength) {
            m_nLength = summary.m_nLength;
            m_nLengthAt = nNumber;
        }
    }
};

// Calls fnTake(number, summary) for every start of the range, in order, a
// block at a time, so memory stays the same whatever the range.
template <typename FTake>
void ForEachSummary(int64_t nFirst, int64_t nLast, FTake&& fnTake)
{
    std::vector<CSequenceSummary> summaries(static_cast<std::size_t>(RANGE_BLOCK));
    for (int64_t nBlock = nFirst; nBlock <= nLast;) {
        // The last block may be short: for FIRST 1 and LAST 70000 the blocks hold 65536 and then
        // 4464 starts.
        const int64_t nCount = std::min(RANGE_BLOCK, nLast - nBlock + 1);
        const std::span<CSequenceSummary> block(summaries.data(), static_cast<std::size_t>(nCount));
        SummarizeBlock(nBlock, block);
        for (int64_t i = 0; i < nCount; ++i)
            fnTake(nBlock + i, block[static_cast<std::size_t>(i)]);
        nBlock += nCount;
    }
}

void WriteEntries(const SRangeArguments& arguments, CTableWriter& writer)
{
    writer.WriteHeader({"number", "length", "maximum"});
    SRangeRecords records;
    ForEachSummary(arguments.m_nFirst, arguments.m_nLast, [&](int64_t nNumber, const CSequenceSummary& summary) {
        writer.WriteRow({SCell::Start("number", nNumber), SCell::Count("length", summary.m_nLength),
                         SCell::Wide("maximum", summary.m_Max)});
        records.Take(nNumber, summary);
    });
    // JSON gets the records as two more rows of the same output, keyed kind, number and value
    // rather than the header's columns; every other format gets a blank line and two record
    // sentences.
    if (writer.Format() == EOutputFormat::Json) {
        writer.WriteRow({SCell::Word("kind", "maximum"), SCell::Start("number", records.m_nMaxAt),
                         SCell::Wide("value", records.m_Max)});
        writer.WriteRow({SCell::Word("kind", "length"), SCell::Start("number", records.m_nLengthAt),
                         SCell::Count("value", records.m_nLength)});
        return;
    }
    writer.WriteTextLine("");
    writer.WriteTextLine("maximum record: " + writer.TextOf(SCell::Wide("value", records.m_Max)) + " at "
                         + std::to_string(records.m_nMaxAt));
    writer.WriteTextLine("length record: " + std::to_string(records.m_nLength) + " at "
                         + std::to_string(records.m_nLengthAt));
}

void WriteLengthFrequencies(const SRangeArguments& arguments, CTableWriter& writer)
{
    // The counter takes every length before any row is written, so the table appears only after
    // the whole range is summarized.
    CLengthFrequencyCounter counter;
    ForEachSummary(arguments.m_nFirst, arguments.m_nLast,
                   [&counter](int64_t, const CSequenceSummary& summary) { counter.Add(summary.m_nLength); });
    writer.WriteHeader({"length", "count"});
    for (const CLengthFrequency& row : counter.Rows())
        writer.WriteRow({SCell::Count("length", row.m_Value), SCell::Count("count", row.m_nCount)});
}

void WriteMaximumFrequencies(const SRangeArguments& arguments, CTableWriter& writer)
{
    CMaximumFrequencyCounter counter;
    ForEachSummary(arguments.m_nFirst, arguments.m_nLast,
                   [&counter](int64_t, const CSequenceSummary& summary) { counter.Add(summary.m_Max); });
    writer.WriteHeader({"maximum", "count"});
    for (const CMaximumFrequency& row : counter.Rows())
        writer.WriteRow({SCell::Wide("maximum", row.m_Value), SCell::Count("count", row.m_nCount)});
}

}  // namespace

std::string CheckRangeArguments(const SRangeArguments& arguments)
{
    if (std::string szError = CheckRange(arguments.m_nFirst, arguments.m_nLast); !szError.empty())
        return szError;
    // The range holds m_nLast - m_nFirst + 1 starts, so testing the difference against
    // MAX_FREQUENCY_RANGE allows at most 2147483647 starts: 1..2147483647 passes, 1..2147483648 is
    // refused.
    if (arguments.m_eFrequencies != EFrequencyTable::None
        && arguments.m_nLast - arguments.m_nFirst >= MAX_FREQUENCY_RANGE)
        return "--frequencies counts at most " + std::to_string(MAX_FREQUENCY_RANGE)
               + " start numbers; FIRST..LAST holds " + std::to_string(arguments.m_nLast - arguments.m_nFirst + 1);
    return {};
}

int RunRangeCommand(const SRangeArguments& arguments)
{
    CTableWriter writer(stdout, arguments.m_Output.m_eFormat, !arguments.m_Output.m_bPlain);
    switch (arguments.m_eFrequencies) {
    case EFrequencyTable::None:
        WriteEntries(arguments, writer);
        break;
    case EFrequencyTable::Length:
        WriteLengthFrequencies(arguments, writer);
        break;
    case EFrequencyTable::Maximum:
        WriteMaximumFrequencies(arguments, writer);
        break;
    }
    // Writes are checked only here, once after the whole table, so a broken standard output is
    // found at the end of the range.
    if (!writer.Flush()) {
        std::fputs("tessaline-cli: cannot write the results to standard output\n", stderr);
        return 1;
    }
    return 0;
}
