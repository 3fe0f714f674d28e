/*
 * Runs one record search session around the scanner. Begin loads a --resume checkpoint, checks the
 * checkpoint target, writes the first checkpoint and the records already found, and starts the
 * progress meter; OnRecord and OnBlockDone then take results as they are merged, and Finish saves
 * the final state and reports how the run ended. Begin must succeed first, since the others use
 * m_Progress, which only Begin sets. The checkpoint path is --checkpoint when given and the
 * --resume file otherwise, so a resumed search goes on saving into the file it came from.
 */
#include "cli/RecordSearchSession.h"

#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "cli/AtomicFile.h"
#include "cli/StopSignal.h"

namespace {

using CClock = std::chrono::steady_clock;

// Far more than any checkpoint holds (a few hundred records), far less
// than a file someone named by mistake may be.
constexpr std::size_t MAX_CHECKPOINT_BYTES = 16 << 20;
constexpr int EXIT_FAILURE_STATUS = 1;
constexpr const char* NEW_FILE_HINT = "; resume from it with --resume, or name a new file";

EProgressStyle ProgressStyle(bool bQuiet)
{
    if (bQuiet)
        return EProgressStyle::None;
    // A terminal on standard error gets one line rewritten in place; a file or a pipe gets plain
    // lines, which stay readable there.
    return ::isatty(STDERR_FILENO) ? EProgressStyle::Live : EProgressStyle::Lines;
}

std::string RangeText(int64_t nFirst, int64_t nLast)
{
    return std::to_string(nFirst) + " " + std::to_string(nLast);
}

}  // namespace

CRecordSearchSession::CRecordSearchSession(const SRecordsArguments& arguments, const std::string& szProgram)
    : m_Arguments(arguments)
    , m_szProgram(szProgram)
    , m_Writer(stdout, arguments.m_Output.m_eFormat, !arguments.m_Output.m_bPlain)
{
    m_State.m_nFirst = arguments.m_nFirst;
    m_State.m_nLast = arguments.m_nLast;
    // The search starts at FIRST unless LoadResumeState replaces the whole state with a
    // checkpoint's.
    m_State.m_nNext = arguments.m_nFirst;
    m_szCheckpointPath = arguments.m_szCheckpoint.empty() ? arguments.m_szResume : arguments.m_szCheckpoint;
}

std::string CRecordSearchSession::Begin()
{
    if (std::string szError = LoadResumeState(); !szError.empty())
        return szError;
    if (std::string szError = CheckCheckpointTarget(); !szError.empty())
        return szError;
    // The checkpoint's elapsed time becomes the base ElapsedMs adds this session's time to, so
    // record times run on from the earlier sessions.
    m_nElapsedBaseMs = m_State.m_nElapsedMs;
    m_Running = m_State.Running();
    m_SessionStart = CClock::now();
    m_NextSave = m_SessionStart + std::chrono::seconds(m_Arguments.m_nCheckpointSeconds);
    if (!m_szCheckpointPath.empty()) {
        // The state is written before any search, so a path that cannot be written fails here
        // rather than late in the run; m_nSavedNext then holds the start the file is known to
        // hold.
        const EFileWrite eWrite = IsNewCheckpoint() ? EFileWrite::CreateNew : EFileWrite::Replace;
        if (std::string szError = WriteFileAtomically(m_szCheckpointPath, CheckpointToText(m_State), eWrite);
            !szError.empty())
            return "--checkpoint: " + szError + (eWrite == EFileWrite::CreateNew ? NEW_FILE_HINT : "");
        m_nSavedNext = m_State.m_nNext;
    }
    m_Writer.WriteHeader({"kind", "number", "value", "elapsed_ms"});
    // Records from a resumed checkpoint are written again with their old elapsed times, so each
    // session's output holds every record found in the range so far.
    for (const STimedRecord& timed : m_State.m_Records)
        WriteRecord(timed);
    FlushOutput();
    m_Progress.emplace(stderr, ProgressStyle(m_Arguments.m_bQuiet), m_State.m_nFirst, End(), m_State.m_nNext);
    return {};
}

void CRecordSearchSession::OnRecord(const SFoundRecord& record)
{
    const STimedRecord timed{record, ElapsedMs()};
    m_State.m_Records.push_back(timed);
    // The live progress line is cleared first, or a record row would land after it on the same
    // line when both streams share a terminal.
    m_Progress->Clear();
    WriteRecord(timed);
    // A record is worth having on the disk at once (a file someone follows),
    // and output that cannot be written stops the search now, not at its end.
    FlushOutput();
}

void CRecordSearchSession::FlushOutput()
{
    if (!m_Writer.Flush())
        m_bOutputFailed = true;
}

void CRecordSearchSession::OnBlockDone(int64_t nNext)
{
    m_State.m_nNext = nNext;
    m_Progress->Update(nNext);
    // Saves are timed rather than per block: at most one per m_nCheckpointSeconds, the first that
    // many seconds after Begin.
    if (m_szCheckpointPath.empty() || CClock::now() < m_NextSave)
        return;
    SaveState();
    m_NextSave = CClock::now() + std::chrono::seconds(m_Arguments.m_nCheckpointSeconds);
}

int CRecordSearchSession::Finish(int64_t nNext, int nSignal, const std::string& szWhy)
{
    m_State.m_nNext = nNext;
    // The state first, and quickly: under mpirun a stop leaves one second.
    const bool bSaved = m_szCheckpointPath.empty() || SaveState(EFileWrite::ReplaceNow);
    m_Progress->Finish(nNext);
    FlushOutput();
    if (m_bOutputFailed)
        std::fprintf(stderr, "%s: cannot write the results to standard output\n", m_szProgram.c_str());
    // A finished range succeeds only if both the last save and the output held; the lines below
    // are for a search that stopped early.
    if (m_State.IsFinished())
        return bSaved && !m_bOutputFailed ? 0 : EXIT_FAILURE_STATUS;
    // A reason from the caller wins over failed output, which wins over the signal; any other
    // signal, or none, reads as terminated.
    std::string szReason = !szWhy.empty()      ? szWhy
                           : m_bOutputFailed   ? "stopped"
                           : nSignal == SIGINT ? "interrupted"
                           : nSignal == SIGHUP ? "hung up"
                                               : "terminated";
    std::fprintf(stderr, "%s: %s; every number below %" PRId64 " is tested\n", m_szProgram.c_str(), szReason.c_str(),
                 nNext);
    if (m_szCheckpointPath.empty()) {
        std::fprintf(stderr, "%s: no checkpoint was asked for (--checkpoint FILE), so this search cannot be resumed\n",
                     m_szProgram.c_str());
    } else if (!bSaved) {
        std::fprintf(stderr,
                     "%s: the last state was not saved; %s holds the state at %" PRId64
                     ": go on from there with: --resume %s\n",
                     m_szProgram.c_str(), m_szCheckpointPath.c_str(), m_nSavedNext, m_szCheckpointPath.c_str());
        // When the last save failed the message names the older state still in the file, at
        // m_nSavedNext, and the status is 1 whatever the signal.
        return EXIT_FAILURE_STATUS;
    } else {
        std::fprintf(stderr, "%s: go on with: --resume %s\n", m_szProgram.c_str(), m_szCheckpointPath.c_str());
    }
    // A stop by signal exits with the status ExitStatusOfSignal gives for it; a stop without a
    // signal, or with failed output, exits with 1.
    return nSignal != 0 && !m_bOutputFailed ? ExitStatusOfSignal(nSignal) : EXIT_FAILURE_STATUS;
}

// A checkpoint that is damaged or belongs to another search is refused
// and left as it is.
std::string CRecordSearchSession::LoadResumeState()
{
    if (m_Arguments.m_szResume.empty())
        return {};
    const std::string& szPath = m_Arguments.m_szResume;
    std::string szText;
    std::string szError;
    if (!ReadSmallFile(szPath, MAX_CHECKPOINT_BYTES, szText, szError))
        return "--resume: " + szError;
    std::optional<SCheckpoint> checkpoint = CheckpointFromText(szText, szError);
    if (!checkpoint)
        return "--resume: " + szPath + " " + szError + "; it is left as it is";
    // Only the range has to match; the rest of the checkpoint, its next start and its records,
    // replaces the state as it is.
    if (checkpoint->m_nFirst != m_State.m_nFirst || checkpoint->m_nLast != m_State.m_nLast)
        return "--resume: " + szPath + " is the checkpoint of records "
               + RangeText(checkpoint->m_nFirst, checkpoint->m_nLast) + ", not of records "
               + RangeText(m_State.m_nFirst, m_State.m_nLast) + "; it is left as it is";
    m_State = *checkpoint;
    return {};
}

bool CRecordSearchSession::IsNewCheckpoint() const
{
    std::error_code error;
    // Checkpointing into the resume file, by the same path or another name for it, counts as going
    // on, not as new; if equivalent fails, for instance because the checkpoint does not exist yet,
    // the file counts as new.
    return !m_Arguments.m_szCheckpoint.empty()
           && (m_Arguments.m_szResume.empty()
               || !std::filesystem::equivalent(m_Arguments.m_szCheckpoint, m_Arguments.m_szResume, error));
}

// A new checkpoint never replaces a file that is there: it may be the only
// copy of another search's days of work (the first save claims the name
// for good; this only says so before anything is written). A checkpoint
// with several names (hard links) is refused: each save makes a new file,
// which would part the names.
std::string CRecordSearchSession::CheckCheckpointTarget() const
{
    std::error_code error;
    if (IsNewCheckpoint()) {
        // An error while checking is refused like an existing file, so a name that cannot be
        // checked is not taken.
        if (std::filesystem::exists(m_Arguments.m_szCheckpoint, error) || error)
            return "--checkpoint: " + m_Arguments.m_szCheckpoint + " already exists" + NEW_FILE_HINT;
        return {};
    }
    if (m_szCheckpointPath.empty())
        return {};
    // If the link count cannot be read the check passes and the later write decides.
    const auto nLinks = std::filesystem::hard_link_count(m_szCheckpointPath, error);
    if (!error && nLinks > 1)
        return m_szCheckpointPath + " has " + std::to_string(nLinks)
               + " names (hard links), which saving it would part; resume from a copy of it";
    return {};
}

void CRecordSearchSession::WriteRecord(const STimedRecord& timed)
{
    const SFoundRecord& record = timed.m_Record;
    if (record.m_eKind == ERecordKind::Maximum)
        m_Writer.WriteRow({SCell::Word("kind", "maximum"), SCell::GroupedStart("number", record.m_nNumber),
                           SCell::Wide("value", record.m_Max), SCell::Count("elapsed_ms", timed.m_nElapsedMs)});
    else
        m_Writer.WriteRow({SCell::Word("kind", "length"), SCell::GroupedStart("number", record.m_nNumber),
                           SCell::Count("value", record.m_nLength), SCell::Count("elapsed_ms", timed.m_nElapsedMs)});
}

int64_t CRecordSearchSession::ElapsedMs() const
{
    // steady_clock, so a change to the wall clock does not move record times.
    const auto session = std::chrono::duration_cast<std::chrono::milliseconds>(CClock::now() - m_SessionStart);
    return m_nElapsedBaseMs + session.count();
}

bool CRecordSearchSession::SaveState(EFileWrite eWrite)
{
    // The elapsed time goes into every save, so a later resume's base covers every earlier session
    // up to its last save.
    m_State.m_nElapsedMs = ElapsedMs();
    const std::string szError = WriteFileAtomically(m_szCheckpointPath, CheckpointToText(m_State), eWrite);
    if (!szError.empty()) {
        std::fprintf(stderr, "%s: the checkpoint is not saved: %s\n", m_szProgram.c_str(), szError.c_str());
        return false;
    }
    // m_nSavedNext moves only on success, so Finish can name the last state that is really in the
    // file.
    m_nSavedNext = m_State.m_nNext;
    return true;
}
