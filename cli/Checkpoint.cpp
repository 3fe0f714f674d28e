/*
 * Turns the state of a record search into checkpoint text and back: the range FIRST..LAST, the
 * next start number to test, the time spent and every record found with its time. CheckpointToText
 * builds the body, adds a checksum of the body's compact dump and writes it indented.
 * CheckpointFromText parses the text, checks the format name and version, recomputes the checksum
 * over what is left once the checksum key is erased, and only then lets ReadBody check every
 * field. 64-bit numbers travel as decimal strings, which ReadInt64 reads back exactly. Running
 * recovers the best value of each kind from a restored checkpoint.
 */
#include "cli/Checkpoint.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

#include "cli/StartNumber.h"
#include "cli/WideNumberText.h"

namespace {

using json = nlohmann::json;

// CheckpointFromText uses these two to tell text that is no checkpoint at all (another name) from
// a checkpoint written for another FORMAT_VERSION.
constexpr const char* FORMAT_NAME = "tessaline records checkpoint";
constexpr int FORMAT_VERSION = 1;

// FNV-1a: stable on every platform and enough to catch a damaged file (it
// guards against accidents, not against someone forging a checkpoint).
std::string Checksum(std::string_view text)
{
    // Each byte is taken as unsigned char, so bytes above 127 hash the same whether char is signed
    // or not.
    uint64_t nHash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        nHash ^= static_cast<unsigned char>(c);
        nHash *= 0x100000001b3ull;
    }
    char szHex[17];
    // Sixteen hex digits and the terminating zero fill szHex exactly; leading zeros are kept, so a
    // checksum always has 16 characters.
    std::snprintf(szHex, sizeof szHex, "%016llx", static_cast<unsigned long long>(nHash));
    return szHex;
}

json RecordToJson(const STimedRecord& timed)
{
    const SFoundRecord& record = timed.m_Record;
    const bool bMaximum = record.m_eKind == ERecordKind::Maximum;
    // Numbers, lengths and maxima go out as decimal text, which ReadRecord reads back with
    // ReadInt64 or WideNumberFromText; only elapsed_ms is a JSON number.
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
    return json{{"format", FORMAT_NAME},
                {"version", FORMAT_VERSION},
                {"command", "records"},
                {"first", std::to_string(checkpoint.m_nFirst)},
                {"last", std::to_string(checkpoint.m_nLast)},
                {"next", std::to_string(checkpoint.m_nNext)},
                {"elapsed_ms", checkpoint.m_nElapsedMs},
                {"records", records}};
}

bool ReadInt64(const json& value, int64_t& nValue)
{
    // Only a JSON string that is one whole int64 in decimal passes: "42" and "-7" are read, while
    // "+5", " 5", "12x", "" and "9999999999999999999" (out of range) all fail.
    if (!value.is_string())
        return false;
    const std::string& szText = value.get_ref<const std::string&>();
    const auto result = std::from_chars(szText.data(), szText.data() + szText.size(), nValue);
    return !szText.empty() && result.ec == std::errc() && result.ptr == szText.data() + szText.size();
}

bool ReadRecord(const json& item, STimedRecord& timed)
{
    SFoundRecord& record = timed.m_Record;
    if (!item.is_object() || !ReadInt64(item.value("number", json()), record.m_nNumber))
        return false;
    const json elapsed = item.value("elapsed_ms", json());
    // The time is stored while it is tested, so a negative value fails the record.
    if (!elapsed.is_number_integer() || (timed.m_nElapsedMs = elapsed.get<int64_t>()) < 0)
        return false;
    const std::string szKind = item.value("kind", "");
    const json value = item.value("value", json());
    // Any kind other than "length" takes the maximum path, and that path fails unless the kind is
    // "maximum" and the value is text that WideNumberFromText accepts.
    if (szKind == "length") {
        record.m_eKind = ERecordKind::Length;
        return ReadInt64(value, record.m_nLength) && record.m_nLength > 0;
    }
    const auto max = value.is_string() ? WideNumberFromText(value.get<std::string>()) : std::nullopt;
    record.m_eKind = ERecordKind::Maximum;
    if (szKind != "maximum" || !max)
        return false;
    record.m_Max = *max;
    return true;
}

// Records ascend, lie in FIRST .. NEXT - 1 and each beats the one before
// it of its kind, as a search delivers them.
bool RecordsAreConsistent(const SCheckpoint& checkpoint)
{
    SRunningRecords running;
    // Because nPrevious starts at FIRST, the first record may lie on FIRST. Equal numbers pass, so
    // one start number may set both a maximum and a length record.
    int64_t nPrevious = checkpoint.m_nFirst;
    int64_t nPreviousElapsed = 0;
    for (const STimedRecord& timed : checkpoint.m_Records) {
        const SFoundRecord& record = timed.m_Record;
        if (record.m_nNumber < nPrevious || record.m_nNumber >= checkpoint.m_nNext
            || timed.m_nElapsedMs < nPreviousElapsed || timed.m_nElapsedMs > checkpoint.m_nElapsedMs)
            return false;
        if (record.m_eKind == ERecordKind::Maximum) {
            // Each record must be strictly above the previous record of its kind, starting from
            // the defaults of SRunningRecords.
            if (CWideNumber::Compare(record.m_Max, running.m_Max) <= 0)
                return false;
            running.m_Max = record.m_Max;
        } else {
            if (record.m_nLength <= running.m_nLength)
                return false;
            running.m_nLength = record.m_nLength;
        }
        nPrevious = record.m_nNumber;
        nPreviousElapsed = timed.m_nElapsedMs;
    }
    // The first start tested always sets the first maximum record.
    return checkpoint.m_nNext == checkpoint.m_nFirst
           || (!checkpoint.m_Records.empty() && checkpoint.m_Records.front().m_Record.m_nNumber == checkpoint.m_nFirst);
}

bool ReadBody(const json& body, SCheckpoint& checkpoint)
{
    if (body.value("format", "") != FORMAT_NAME || body.value("command", "") != "records"
        || !ReadInt64(body.value("first", json()), checkpoint.m_nFirst)
        || !ReadInt64(body.value("last", json()), checkpoint.m_nLast)
        || !ReadInt64(body.value("next", json()), checkpoint.m_nNext))
        return false;
    const json elapsed = body.value("elapsed_ms", json());
    const json records = body.value("records", json());
    if (!elapsed.is_number_integer() || !records.is_array())
        return false;
    checkpoint.m_nElapsedMs = elapsed.get<int64_t>();
    for (const json& item : records) {
        STimedRecord record;
        if (!ReadRecord(item, record))
            return false;
        checkpoint.m_Records.push_back(record);
    }
    // With FIRST 10 and LAST 20, NEXT 10 means nothing has been tested and NEXT 21 means all of
    // the range has; NEXT 22 is refused. With NEXT equal to FIRST, RecordsAreConsistent also
    // refuses any record.
    return checkpoint.m_nFirst >= 1 && checkpoint.m_nFirst <= checkpoint.m_nLast
           && checkpoint.m_nLast <= MAX_START_NUMBER && checkpoint.m_nNext >= checkpoint.m_nFirst
           && checkpoint.m_nNext <= checkpoint.m_nLast + 1 && checkpoint.m_nElapsedMs >= 0
           && RecordsAreConsistent(checkpoint);
}

}  // namespace

SRunningRecords SCheckpoint::Running() const
{
    SRunningRecords running;
    // The last record of each kind wins. Once RecordsAreConsistent has passed, that record is also
    // the largest of its kind.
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
    json file = body;
    // The file is written with one-space indents, but the checksum covers the compact dump.
    // CheckpointFromText re-dumps compactly, so a change of whitespace leaves the checksum valid,
    // while any changed value breaks it.
    file["checksum"] = Checksum(body.dump());
    return file.dump(1) + "\n";
}

// Any part of the wrong type makes nlohmann::json throw; that is damage too.
std::optional<SCheckpoint> CheckpointFromText(std::string_view text, std::string& szError)
{
    // Set first, so that a checksum mismatch, a failing ReadBody or a caught json::exception all
    // return this message.
    szError = "is damaged (its checksum or its contents do not add up)";
    try {
        json file = json::parse(text.begin(), text.end());
        if (!file.is_object() || file.value("format", "") != FORMAT_NAME || !file.contains("checksum")) {
            szError = "is not a record search checkpoint";
            return std::nullopt;
        }
        // A missing version reads as 0, which counts as another version.
        if (file.value("version", 0) != FORMAT_VERSION) {
            szError = "is a checkpoint of another version of this program";
            return std::nullopt;
        }
        // A checksum that is not a string makes get throw; the catch below then leaves the message
        // about damage.
        const std::string szChecksum = file["checksum"].get<std::string>();
        file.erase("checksum");
        SCheckpoint checkpoint;
        // The checksum is compared before any field is interpreted.
        if (szChecksum == Checksum(file.dump()) && ReadBody(file, checkpoint)) {
            szError.clear();
            return checkpoint;
        }
    } catch (const json::parse_error&) {
        szError = "is damaged or is not a checkpoint (no valid JSON)";
    } catch (const json::exception&) {}
    return std::nullopt;
}
