/*
 * Turns a record search's progress into text and back. Writing builds a JSON body with the range,
 * the next start to test, the total elapsed time and each timed record, then adds a checksum of
 * the body's compact dump. Reading parses the text, checks format, version and checksum, and reads
 * the range and records. It then walks every record's sequence again to confirm its value and its
 * order. Each error is a phrase the caller puts after the file's name, and an empty string means
 * success.
 */
#include "engine/Checkpoint.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

#include "engine/WideNumberText.h"
#include "engine/SequenceStepper.h"

namespace {

using json = nlohmann::json;

constexpr const char* FORMAT_NAME = "tessaline records checkpoint";
constexpr int FORMAT_VERSION = 1;

// FNV-1a: stable on every platform and enough to catch a damaged file (it
// guards against accidents, not against someone forging a checkpoint).
std::string Checksum(std::string_view text)
{
    uint64_t nHash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        nHash ^= static_cast<unsigned char>(c);
        nHash *= 0x100000001b3ull;
    }
    // Sixteen zero-padded hex digits plus the terminator give every checksum the same width, so
    // CheckpointFromText can compare checksums as plain strings.
    char szHex[17];
    std::snprintf(szHex, sizeof szHex, "%016llx", static_cast<unsigned long long>(nHash));
    return szHex;
}

json RecordToJson(const STimedRecord& timed)
{
    const SFoundRecord& record = timed.m_Record;
    // Both kinds store "value" as a string: the wide maximum as its text and the length in
    // decimal, so ReadRecord must pick how to parse it from "kind".
    const bool bMaximum = record.m_eKind == ERecordKind::Maximum;
    return json{{"kind", bMaximum ? "maximum" : "length"},
                {"number", std::to_string(record.m_nNumber)},
                {"value", bMaximum ? WideNumberText(record.m_Max) : std::to_string(record.m_nLength)},
                {"elapsed_ms", timed.m_nElapsedMs}};
}

// The body whose dump the checksum covers; the keys come out sorted.
json BodyToJson(const SCheckpoint& checkpoint)
{
    json records = json::array();
    for (const STimedRecord& record : checkpoint.m_Records)
        records.push_back(RecordToJson(record));
    // first, last and next are written as decimal strings, and ReadInt64 accepts only strings, so
    // a plain JSON number in those keys is read back as damage.
    return json{{"format", FORMAT_NAME},
                {"version", FORMAT_VERSION},
                {"command", "records"},
                {"first", std::to_string(checkpoint.m_nFirst)},
                {"last", std::to_string(checkpoint.m_nLast)},
                {"next", std::to_string(checkpoint.m_nNext)},
                {"elapsed_ms", checkpoint.m_nElapsedMs},
                {"records", records}};
}

// Far beyond any real search (a century), far below where milliseconds
// overflow when sessions are added.
constexpr int64_t MAX_ELAPSED_MS = int64_t{100} * 366 * 24 * 3600 * 1000;

// The whole string must be consumed: "12x" stops at 'x' and fails the end-pointer test, an empty
// string is rejected, and a value past int64_t gives result_out_of_range.
bool ReadInt64(const json& value, int64_t& nValue)
{
    if (!value.is_string())
        return false;
    const std::string& szText = value.get_ref<const std::string&>();
    const auto result = std::from_chars(szText.data(), szText.data() + szText.size(), nValue);
    return !szText.empty() && result.ec == std::errc() && result.ptr == szText.data() + szText.size();
}

bool ReadElapsed(const json& value, int64_t& nElapsedMs)
{
    // Only JSON integers pass, so 1.5 or "100" is damage; the range test then keeps the value from
    // 0 to MAX_ELAPSED_MS.
    if (!value.is_number_integer())
        return false;
    nElapsedMs = value.get<int64_t>();
    return nElapsedMs >= 0 && nElapsedMs <= MAX_ELAPSED_MS;
}

// The error that names what is wrong; the caller puts the file in front.
std::string FieldError(const std::string& szField, const std::string& szWhy)
{
    return "is damaged: " + szField + " " + szWhy;
}

std::string ReadRecord(const json& item, const std::string& szName, STimedRecord& timed)
{
    SFoundRecord& record = timed.m_Record;
    if (!item.is_object())
        return FieldError(szName, "is not an object");
    // A missing key reads as a null json, which every reader rejects, so absent fields report the
    // same error as wrong ones.
    if (!ReadInt64(item.value("number", json()), record.m_nNumber))
        return FieldError(szName + " number", "is not a start number");
    if (!ReadElapsed(item.value("elapsed_ms", json()), timed.m_nElapsedMs))
        return FieldError(szName + " elapsed_ms", "is not a time from 0 to " + std::to_string(MAX_ELAPSED_MS));
    // A missing kind reads as "" and falls through to the "neither maximum nor length" error.
    const std::string szKind = item.value("kind", "");
    const json value = item.value("value", json());
    if (szKind == "length") {
        record.m_eKind = ERecordKind::Length;
        if (!ReadInt64(value, record.m_nLength) || record.m_nLength < 0)
            return FieldError(szName + " value", "is not a length");
        return {};
    }
    if (szKind != "maximum")
        return FieldError(szName + " kind", "is neither maximum nor length");
    const auto max = value.is_string() ? WideNumberFromText(value.get<std::string>()) : std::nullopt;
    record.m_eKind = ERecordKind::Maximum;
    if (!max)
        return FieldError(szName + " value", "is not a maximum");
    record.m_Max = *max;
    return {};
}

// The record's value is what its sequence really gives: a forged or
// mistaken value would be printed as a result.
std::string CheckRecordValue(const SFoundRecord& record, const std::string& szName)
{
    // The number is bounded before SummarizeSequence, so a sequence is only walked for starts from
    // 1 to MAX_START_NUMBER.
    if (record.m_nNumber < 1 || record.m_nNumber > MAX_START_NUMBER)
        return FieldError(szName + " number", "is not a start number");
    const CSequenceSummary summary = SummarizeSequence(record.m_nNumber);
    if (record.m_eKind == ERecordKind::Maximum && !(record.m_Max == summary.m_Max))
        return FieldError(szName + " value", "is not the maximum of " + std::to_string(record.m_nNumber) + " ("
                                                 + WideNumberText(summary.m_Max) + ")");
    if (record.m_eKind == ERecordKind::Length && record.m_nLength != summary.m_nLength)
        return FieldError(szName + " value", "is not the length of " + std::to_string(record.m_nNumber) + " ("
                                                 + std::to_string(summary.m_nLength) + ")");
    return {};
}

// Records ascend, lie in FIRST .. NEXT - 1, hold the values their starts
// really give, and each beats the one before it of its kind, as a search
// delivers them.
std::string CheckRecords(const SCheckpoint& checkpoint)
{
    // running starts at the defaults of SRunningRecords, so the first record of each kind must
    // beat those defaults to pass.
    SRunningRecords running;
    int64_t nPrevious = checkpoint.m_nFirst;
    int64_t nPreviousElapsed = 0;
    for (std::size_t i = 0; i < checkpoint.m_Records.size(); ++i) {
        const STimedRecord& timed = checkpoint.m_Records[i];
        const SFoundRecord& record = timed.m_Record;
        const std::string szName = "record " + std::to_string(i + 1);
        // nPrevious starts at first, so no record may lie below first. Equal numbers pass because
        // one start can set both a maximum and a length record, as the first start of a search
        // does.
        if (record.m_nNumber < nPrevious || record.m_nNumber >= checkpoint.m_nNext)
            return FieldError(szName + " number", "is not between the record before it and next");
        // Record times may not fall from one record to the next, and none may pass the
        // checkpoint's total elapsed_ms.
        if (timed.m_nElapsedMs < nPreviousElapsed || timed.m_nElapsedMs > checkpoint.m_nElapsedMs)
            return FieldError(szName + " elapsed_ms", "is not between the record before it and elapsed_ms");
        if (std::string szError = CheckRecordValue(record, szName); !szError.empty())
            return szError;
        const bool bBeats = record.m_eKind == ERecordKind::Maximum
                                ? CWideNumber::Compare(record.m_Max, running.m_Max) > 0
                                : record.m_nLength > running.m_nLength;
        if (!bBeats)
            return FieldError(szName, "does not beat the record before it");
        if (record.m_eKind == ERecordKind::Maximum)
            running.m_Max = record.m_Max;
        else
            running.m_nLength = record.m_nLength;
        nPrevious = record.m_nNumber;
        nPreviousElapsed = timed.m_nElapsedMs;
    }
    // The first start tested always sets the first maximum record.
    if (checkpoint.m_nNext != checkpoint.m_nFirst
        && (checkpoint.m_Records.empty() || checkpoint.m_Records.front().m_Record.m_nNumber != checkpoint.m_nFirst))
        return FieldError("records", "do not begin with the maximum of first");
    return {};
}

std::string ReadRange(const json& body, SCheckpoint& checkpoint)
{
    if (!ReadInt64(body.value("first", json()), checkpoint.m_nFirst) || checkpoint.m_nFirst < 1
        || checkpoint.m_nFirst > MAX_START_NUMBER)
        return FieldError("first", "is not a start number");
    if (!ReadInt64(body.value("last", json()), checkpoint.m_nLast) || checkpoint.m_nLast < checkpoint.m_nFirst
        || checkpoint.m_nLast > MAX_START_NUMBER)
        return FieldError("last", "is not a start number from first on");
    if (!ReadInt64(body.value("next", json()), checkpoint.m_nNext) || checkpoint.m_nNext < checkpoint.m_nFirst
        || checkpoint.m_nNext > checkpoint.m_nLast + 1)
        return FieldError("next", "is not a number from first to one past last");
    if (!ReadElapsed(body.value("elapsed_ms", json()), checkpoint.m_nElapsedMs))
        return FieldError("elapsed_ms", "is not a time from 0 to " + std::to_string(MAX_ELAPSED_MS));
    return {};
}

std::string ReadBody(const json& body, SCheckpoint& checkpoint)
{
    if (body.value("command", "") != "records")
        return "is not a record search checkpoint";
    if (std::string szError = ReadRange(body, checkpoint); !szError.empty())
        return szError;
    const json records = body.value("records", json());
    if (!records.is_array())
        return FieldError("records", "is not a list");
    for (const json& item : records) {
        STimedRecord record;
        if (std::string szError = ReadRecord(item, "record " + std::to_string(checkpoint.m_Records.size() + 1), record);
            !szError.empty())
            return szError;
        checkpoint.m_Records.push_back(record);
    }
    return CheckRecords(checkpoint);
}

}  // namespace

// Replays the records in file order. CheckRecords has made each record beat the one before it of
// its kind, so the last of each kind is the best so far, and the result is the state a resumed
// search continues from.
SRunningRecords SCheckpoint::Running() const
{
    SRunningRecords running;
    for (const STimedRecord& timed : m_Records) {
        if (timed.m_Record.m_eKind == ERecordKind::Maximum)
            running.m_Max = timed.m_Record.m_Max;
        else
            running.m_nLength = timed.m_Record.m_nLength;
    }
    return running;
}

std::string CheckpointToText(const SCheckpoint& checkpoint)
{
    const json body = BodyToJson(checkpoint);
    // nlohmann::json keeps object keys sorted, so a parsed file with "checksum" erased dumps to
    // the same compact text that is hashed here. The indented form written out is never hashed.
    json file = body;
    file["checksum"] = Checksum(body.dump());
    return file.dump(1) + "\n";
}

// Any part of the wrong type makes nlohmann::json throw; that is damage too.
std::optional<SCheckpoint> CheckpointFromText(std::string_view text, std::string& szError)
{
    // This message is set before the try, so any json::exception other than a parse error, such as
    // get<std::string> on a checksum that is a number, ends with it.
    szError = "is damaged (a part of it is of the wrong kind)";
    try {
        json file = json::parse(text.begin(), text.end());
        if (!file.is_object() || file.value("format", "") != FORMAT_NAME || !file.contains("checksum")) {
            szError = "is not a record search checkpoint";
            return std::nullopt;
        }
        // A missing version reads as 0 and is reported as another version.
        if (file.value("version", 0) != FORMAT_VERSION) {
            szError = "is a checkpoint of another version of this program";
            return std::nullopt;
        }
        const std::string szChecksum = file["checksum"].get<std::string>();
        // The checksum key is erased before dumping, so the hashed text matches what
        // CheckpointToText hashed.
        file.erase("checksum");
        if (szChecksum != Checksum(file.dump())) {
            szError = "is damaged (its checksum does not match its contents)";
            return std::nullopt;
        }
        SCheckpoint checkpoint;
        // ReadBody fills the checkpoint field by field, and a partly filled checkpoint is dropped
        // whenever an error comes back.
        szError = ReadBody(file, checkpoint);
        if (szError.empty())
            return checkpoint;
    } catch (const json::parse_error&) {
        szError = "is damaged or is not a checkpoint (no valid JSON)";
    } catch (const json::exception&) {}
    return std::nullopt;
}

bool NamesItselfCheckpoint(std::string_view text)
{
    // This is only a search for the format name anywhere in the text, so a file that fails to
    // parse but still contains the name answers true.
    return text.find(FORMAT_NAME) != std::string_view::npos;
}
