#pragma once

#include <string>
#include <string_view>

// How a save treats a file that is already there.
enum class EFileWrite {
    Replace,     // the file may be there; it is replaced
    ReplaceNow,  // the same, under a deadline (a stop: mpirun kills one
                 // second after its SIGTERM): the new file takes the name
                 // first and goes to the disk after, so a kill in between
                 // still finds it whole (only a power cut could not)
    CreateNew,   // the file must not be there: two writers never both take it
};

// Writes text to the file at szPath so that a crash at any moment leaves
// either the old file or the new one, never half of one: the text goes to
// a temporary file beside it (TemporaryPathOf), is flushed to the disk, and
// then takes the file's name. A symbolic link is followed (the file it
// names is written) and the file keeps its mode and owner. Returns an empty
// text, or what went wrong.
std::string WriteFileAtomically(const std::string& szPath, std::string_view text,
                                EFileWrite eWrite = EFileWrite::Replace);

// The temporary file a save of szPath writes first: one name per file, so
// the next save removes what a killed one left. The first save of a new
// file (CreateNew) adds its process id to it.
std::string TemporaryPathOf(const std::string& szPath);

// Reads the whole file into szText; false, with the reason in szError, when
// it cannot. Files larger than nMaxBytes are refused unread.
bool ReadSmallFile(const std::string& szPath, std::size_t nMaxBytes, std::string& szText, std::string& szError);
