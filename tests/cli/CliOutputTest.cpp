// What tessaline-cli writes: the known cases of the windows, agreement with
// the engine, and CSV and JSON that parse back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "ChildProcess.h"
#include "engine/WideNumberText.h"
#include "engine/FrequencyCounter.h"
#include "engine/RecordScan.h"
#include "engine/SequenceStepper.h"
#include "TextLines.h"

namespace {

using json = nlohmann::json;

// Fields are split on the separator with getline. An empty line gives no fields, and a trailing
// separator adds no empty last field, so "a,b," has two fields.
std::vector<std::string> Fields(const std::string& szLine, char chSeparator)
{
    std::vector<std::string> fields;
    std::istringstream stream(szLine);
    for (std::string szField; std::getline(stream, szField, chSeparator);)
        fields.push_back(szField);
    return fields;
}

SChildResult RunCli(const std::vector<std::string>& arguments)
{
    return RunChild(TESSALINE_CLI, arguments);
}

// The text rows of a records run without their elapsed time.
std::string WithoutElapsed(const std::string& szText)
{
    std::string szResult;
    for (const std::string& szLine : Lines(szText))
        szResult += szLine.substr(0, szLine.find_last_of("\t,")) + "\n";
    return szResult;
}

// The sink keeps the records in the order the scan reports them and ignores block progress, so its
// list can be matched row by row with the CLI output.
class CCollectingSink final : public IRecordScanSink {
public:
    void OnRecord(const SFoundRecord& record) override { m_Records.push_back(record); }
    void OnBlockDone(int64_t) override {}
    std::vector<SFoundRecord> m_Records;
};

TEST(CliKnownCasesTest, RecordsOneToTenInTheOrderOfTheWindow)
{
    const SChildResult result = RunCli({"records", "1", "10", "--quiet"});
    ASSERT_EQ(result.m_nExitStatus, 0) << result.m_szErr;
    // Records are listed by number, with a maximum record before a length record of the same
    // number. Number 3, for example, sets both: maximum 16 and length 7.
    EXPECT_EQ(WithoutElapsed(result.m_szOut),
              "kind\tnumber\tvalue\n"
              "maximum\t1\t1\nmaximum\t2\t2\nlength\t2\t1\nmaximum\t3\t16\nlength\t3\t7\n"
              "length\t6\t8\nmaximum\t7\t52\nlength\t7\t16\nlength\t9\t19\n");
    // With --quiet, standard error stays empty on success.
    EXPECT_EQ(result.m_szErr, "");
}

TEST(CliKnownCasesTest, RecordsGroupNumberAndMaximumLikeTheWindow)
{
    const SChildResult grouped = RunCli({"records", "1410123943", "1410123943", "--quiet"});
    EXPECT_EQ(
        grouped.m_szOut.rfind("kind\tnumber\tvalue\telapsed_ms\nmaximum\t1410.123943\t7.125885.122794.452160\t", 0), 0u)
        << grouped.m_szOut;
    const SChildResult plain = RunCli({"records", "1410123943", "1410123943", "--quiet", "--plain"});
    EXPECT_NE(plain.m_szOut.find("maximum\t1410123943\t7125885122794452160\t"), std::string::npos) << plain.m_szOut;
}

TEST(CliKnownCasesTest, RangeOneToTenLikeTheWindow)
{
    const SChildResult result = RunCli({"range", "1", "10"});
    ASSERT_EQ(result.m_nExitStatus, 0) << result.m_szErr;
    EXPECT_EQ(result.m_szOut,
              "number\tlength\tmaximum\n1\t0\t1\n2\t1\t2\n3\t7\t16\n4\t2\t4\n5\t5\t16\n6\t8\t16\n7\t16\t52\n"
              "8\t3\t8\n9\t19\t52\n10\t6\t16\n\nmaximum record: 52 at 7\nlength record: 19 at 9\n");
    // The rows follow first appearance among the maxima 1, 2, 16, 4, 16, 16, 52, 8, 52, 16. That
    // gives 1, 2, 16, 4, 52, 8, with 16 counted four times (for 3, 5, 6 and 10) and 52 twice.
    EXPECT_EQ(RunCli({"range", "1", "10", "--frequencies", "maximum"}).m_szOut,
              "maximum\tcount\n1\t1\n2\t1\n16\t4\n4\t1\n52\t2\n8\t1\n");
    EXPECT_EQ(RunCli({"range", "1", "1"}).m_szOut,
              "number\tlength\tmaximum\n1\t0\t1\n\nmaximum record: 1 at 1\nlength record: 0 at 0\n");
}

TEST(CliKnownCasesTest, SequencesOf27AndOfEighteenNines)
{
    const std::vector<std::string> lines27 = Lines(RunCli({"sequence", "27"}).m_szOut);
    ASSERT_EQ(lines27.size(), 1u + 112u + 4u);
    EXPECT_EQ(lines27[1], "0\t27");
    EXPECT_EQ(lines27[78], "77\t9232");
    EXPECT_EQ(lines27[112], "111\t1");
    EXPECT_EQ(std::vector<std::string>(lines27.end() - 3, lines27.end()),
              (std::vector<std::string>{"length: 111", "maximum: 9232", "maximum step: 77"}));

    const std::vector<std::string> lines = Lines(RunCli({"sequence", "999999999999999999"}).m_szOut);
    ASSERT_EQ(lines.size(), 1u + 485u + 4u);
    // Step 1 is 3n + 1 = 2999999999999999998. The maximum, 2955783760070800781248, has 22 digits,
    // more than any 64-bit integer can hold.
    EXPECT_EQ(lines[2], "1\t2.999999.999999.999998");
    EXPECT_EQ(lines[36], "35\t2955.783760.070800.781248");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"length: 484", "maximum: 2955.783760.070800.781248", "maximum step: 35"}));
    EXPECT_EQ(Lines(RunCli({"sequence", "999999999999999999", "--plain"}).m_szOut)[36], "35\t2955783760070800781248");
}

TEST(CliEngineAgreementTest, RecordsAreThoseOfTheEngineScan)
{
    const int64_t nLast = 300000;
    CCollectingSink sink;
    SRecordScanJob job;
    job.m_nFirst = 1;
    // The job's end is exclusive, so 300000 is included, as in the CLI's "3e5".
    job.m_nEnd = nLast + 1;
    ScanRecords(job, sink);
    const SChildResult result = RunCli({"records", "1", "3e5", "--quiet", "--format", "csv"});
    const std::vector<std::string> lines = Lines(result.m_szOut);
    // There is one line for the header and one per record found by the engine, in the same order.
    ASSERT_EQ(lines.size(), sink.m_Records.size() + 1) << result.m_szErr;
    for (std::size_t i = 0; i < sink.m_Records.size(); ++i) {
        const SFoundRecord& record = sink.m_Records[i];
        const bool bMaximum = record.m_eKind == ERecordKind::Maximum;
        const std::string szExpected = std::string(bMaximum ? "maximum," : "length,") + std::to_string(record.m_nNumber)
                                       + ","
                                       + (bMaximum ? WideNumberText(record.m_Max) : std::to_string(record.m_nLength));
        // Each row is compared up to its last comma, which drops the elapsed time.
        EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].rfind(',')), szExpected);
    }
}

TEST(CliEngineAgreementTest, RangeRowsAndFrequenciesAreThoseOfTheEngine)
{
    const int64_t nFirst = 999999999999990000;
    const int64_t nLast = nFirst + 1999;
    const std::string szFirst = std::to_string(nFirst);
    const std::string szLast = std::to_string(nLast);
    const std::vector<std::string> rows = Lines(RunCli({"range", szFirst, szLast, "--format", "csv"}).m_szOut);
    // 2000 numbers plus the header make 2001 lines.
    ASSERT_EQ(rows.size(), 2001u);
    CMaximumFrequencyCounter maxima;
    CLengthFrequencyCounter lengths;
    for (int64_t n = nFirst; n <= nLast; ++n) {
        const CSequenceSummary summary = SummarizeSequence(n);
        maxima.Add(summary.m_Max);
        lengths.Add(summary.m_nLength);
        // Row n - nFirst + 1 holds n, since row 0 is the header.
        ASSERT_EQ(rows[static_cast<std::size_t>(n - nFirst + 1)],
                  std::to_string(n) + "," + std::to_string(summary.m_nLength) + "," + WideNumberText(summary.m_Max));
    }
    const std::vector<std::string> maxRows
        = Lines(RunCli({"range", szFirst, szLast, "--frequencies", "maximum", "--format", "csv"}).m_szOut);
    // The frequency rows must match the counters' own Rows() in count and in order.
    ASSERT_EQ(maxRows.size(), maxima.Rows().size() + 1);
    for (std::size_t i = 0; i < maxima.Rows().size(); ++i)
        EXPECT_EQ(maxRows[i + 1],
                  WideNumberText(maxima.Rows()[i].m_Value) + "," + std::to_string(maxima.Rows()[i].m_nCount));
    const std::vector<std::string> lengthRows
        = Lines(RunCli({"range", szFirst, szLast, "--frequencies", "length", "--format", "csv"}).m_szOut);
    ASSERT_EQ(lengthRows.size(), lengths.Rows().size() + 1);
    for (std::size_t i = 0; i < lengths.Rows().size(); ++i)
        EXPECT_EQ(lengthRows[i + 1],
                  std::to_string(lengths.Rows()[i].m_Value) + "," + std::to_string(lengths.Rows()[i].m_nCount));
}

// Every command's CSV: the header, then rows of as many plain fields.
struct SCsvCase {
    std::vector<std::string> m_Arguments;
    std::string m_szHeader;
};

TEST(CliFormatTest, CsvHasItsHeaderAndPlainFields)
{
    const std::vector<SCsvCase> cases{
        {{"records", "1", "1e4", "--quiet"}, "kind,number,value,elapsed_ms"},
        {{"range", "999999999999999990", "999999999999999999"}, "number,length,maximum"},
        {{"range", "1", "1000", "--frequencies", "length"}, "length,count"},
        {{"range", "1", "1000", "--frequencies", "maximum"}, "maximum,count"},
        {{"sequence", "999999999999999999"}, "step,value"},
    };
    for (const SCsvCase& c : cases) {
        std::vector<std::string> arguments = c.m_Arguments;
        arguments.insert(arguments.end(), {"--format", "csv"});
        const SChildResult result = RunCli(arguments);
        const std::vector<std::string> lines = Lines(result.m_szOut);
        ASSERT_GT(lines.size(), 1u) << c.m_szHeader;
        EXPECT_EQ(lines[0], c.m_szHeader);
        // Every row must have exactly as many fields as the header.
        const std::size_t nColumns = Fields(c.m_szHeader, ',').size();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> fields = Fields(lines[i], ',');
            ASSERT_EQ(fields.size(), nColumns) << lines[i];
            // A first field of "maximum" or "length" is a record kind and is skipped. Every other
            // field must be digits only, so CSV carries no grouping dots.
            for (std::size_t f = fields[0] == "maximum" || fields[0] == "length" ? 1 : 0; f < nColumns; ++f)
                EXPECT_EQ(fields[f].find_first_not_of("0123456789"), std::string::npos) << lines[i];
        }
    }
}

TEST(CliFormatTest, JsonLinesParseBackWithStringsForStartsAndMaxima)
{
    const std::vector<std::string> records
        = Lines(RunCli({"records", "999999999999999000", "999999999999999999", "--quiet", "--format", "json"}).m_szOut);
    ASSERT_FALSE(records.empty());
    for (const std::string& szLine : records) {
        const json object = json::parse(szLine);
        // Numbers and maxima are strings, because they can exceed a 64-bit integer, while lengths
        // and times are integers.
        EXPECT_TRUE(object.at("number").is_string());
        EXPECT_TRUE(object.at("elapsed_ms").is_number_integer());
        const bool bMaximum = object.at("kind") == "maximum";
        EXPECT_TRUE(bMaximum ? object.at("value").is_string() : object.at("value").is_number_integer()) << szLine;
    }
    EXPECT_EQ(json::parse(records[0]).at("number"), "999999999999999000");

    const std::vector<std::string> sequence
        = Lines(RunCli({"sequence", "999999999999999999", "--format", "json"}).m_szOut);
    ASSERT_EQ(sequence.size(), 486u);
    EXPECT_EQ(json::parse(sequence[35]), (json{{"step", 35}, {"value", "2955783760070800781248"}}));
    EXPECT_EQ(json::parse(sequence.back()),
              (json{{"length", 484}, {"maximum", "2955783760070800781248"}, {"maximum_step", 35}}));

    const std::vector<std::string> range = Lines(RunCli({"range", "1", "10", "--format", "json"}).m_szOut);
    // Ten rows for 1 to 10 are followed by the maximum record and then the length record.
    ASSERT_EQ(range.size(), 12u);
    EXPECT_EQ(json::parse(range[6]), (json{{"number", "7"}, {"length", 16}, {"maximum", "52"}}));
    EXPECT_EQ(json::parse(range[10]), (json{{"kind", "maximum"}, {"number", "7"}, {"value", "52"}}));
    EXPECT_EQ(json::parse(range[11]), (json{{"kind", "length"}, {"number", "9"}, {"value", 19}}));
}

TEST(CliFormatTest, ProgressGoesToStandardErrorAndQuietSilencesIt)
{
    const SChildResult loud = RunCli({"records", "1", "1000"});
    EXPECT_NE(loud.m_szErr.find("tested 1000 numbers"), std::string::npos) << loud.m_szErr;
    // Progress does not change standard output: apart from elapsed times, it matches the quiet
    // run.
    EXPECT_EQ(WithoutElapsed(loud.m_szOut), WithoutElapsed(RunCli({"records", "1", "1000", "--quiet"}).m_szOut));
    EXPECT_EQ(RunCli({"records", "1", "1000", "--quiet"}).m_szErr, "");
}

}  // namespace
