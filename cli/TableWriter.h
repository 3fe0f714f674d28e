#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WideNumber.h"

enum class EOutputFormat { Text, Csv, Json };

// One cell of a row: its column name (the key in JSON) and its value.
// Start numbers and wide values are strings in JSON, since they pass 2^53;
// lengths, steps, counts and times are JSON numbers.
struct SCell {
    enum class EKind { Word, Count, Start, GroupedStart, Wide };

    static SCell Word(const char* pszKey, const char* pszWord) { return {pszKey, EKind::Word, 0, {}, pszWord}; }
    static SCell Count(const char* pszKey, int64_t nCount) { return {pszKey, EKind::Count, nCount, {}, nullptr}; }
    // A start number the windows show ungrouped (a range's entries).
    static SCell Start(const char* pszKey, int64_t nNumber) { return {pszKey, EKind::Start, nNumber, {}, nullptr}; }
    // A start number the windows group (a record search's records).
    static SCell GroupedStart(const char* pszKey, int64_t nNumber)
    {
        return {pszKey, EKind::GroupedStart, nNumber, {}, nullptr};
    }
    static SCell Wide(const char* pszKey, const CWideNumber& value) { return {pszKey, EKind::Wide, 0, value, nullptr}; }

    const char* m_pszKey;
    EKind m_eKind;
    int64_t m_nValue;
    CWideNumber m_Wide;
    const char* m_pszWord;
};

// Writes results to standard output in one of the three formats: text
// (tab-separated, numbers grouped as the windows group them unless plain),
// CSV with a header row, or JSON with one object per line. Numbers in CSV and
// JSON are plain decimal.
class CTableWriter {
public:
    CTableWriter(std::FILE* pOut, EOutputFormat eFormat, bool bGroup);

    EOutputFormat Format() const { return m_eFormat; }

    // The column names: a header row in text and CSV, nothing in JSON.
    void WriteHeader(std::initializer_list<const char*> columns);
    void WriteRow(std::initializer_list<SCell> cells);
    // A line of text format only (a summary below a table).
    void WriteTextLine(std::string_view line);
    // A value as its cell would show it in text: grouped or plain.
    std::string TextOf(const SCell& cell) const;

    // Hands what was written to the system; false when writing failed.
    bool Flush();

private:
    void AppendCell(const SCell& cell);
    void EndLine();

    std::FILE* m_pOut;
    EOutputFormat m_eFormat;
    bool m_bGroup;
    std::string m_szLine;
    bool m_bFailed = false;
};
