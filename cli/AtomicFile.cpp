#include "cli/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string SystemError(const std::string& szWhat)
{
    return szWhat + ": " + std::strerror(errno);
}

bool WriteAll(int nFile, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t nWritten = ::write(nFile, text.data(), text.size());
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(nWritten));
    }
    return true;
}

// A file, or a folder (the rename is only durable once the folder itself is
// on the disk), flushed to the disk.
void SyncFile(const std::filesystem::path& path)
{
    const int nFile = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile >= 0) {
        ::fsync(nFile);
        ::close(nFile);
    }
}

// The file a name stands for: a symbolic link is followed, so the save
// goes to the file it names and the link stays.
std::string FileBehind(const std::string& szPath)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(szPath, error))
        return szPath;
    const std::filesystem::path target = std::filesystem::weakly_canonical(szPath, error);
    return error ? szPath : target.string();
}

// A new file that replaces an old one keeps what the old one allowed (a
// read-only checkpoint stays read-only); an owner that cannot be kept is
// no reason to lose the save.
void KeepModeAndOwner(int nFile, const struct stat& old)
{
    ::fchmod(nFile, old.st_mode & 07777);
    if (::fchown(nFile, old.st_uid, old.st_gid) != 0)
        ::fchmod(nFile, old.st_mode & 0777);
}

// The temporary file takes the name: a new file by a link, which fails
// when the name is taken, so two searches never share one checkpoint; an
// old one by a rename over it. The caller removes the temporary name.
bool TakeName(const std::string& szTemporary, const std::string& szTarget, EFileWrite eWrite, std::string& szError)
{
    if (eWrite == EFileWrite::CreateNew) {
        if (::link(szTemporary.c_str(), szTarget.c_str()) == 0)
            return true;
        szError = errno == EEXIST ? szTarget + " already exists" : SystemError("cannot create " + szTarget);
        return false;
    }
    if (std::rename(szTemporary.c_str(), szTarget.c_str()) == 0)
        return true;
    szError = SystemError("cannot replace " + szTarget);
    return false;
}

}  // namespace

std::string TemporaryPathOf(const std::string& szPath)
{
    const std::filesystem::path path(szPath);
    std::string szName = path.filename().string();
    szName.insert(0, 1, '.');
    szName += ".saving";
    return (path.parent_path() / szName).string();
}

std::string WriteFileAtomically(const std::string& szPath, std::string_view text, EFileWrite eWrite)
{
    const std::string szTarget = FileBehind(szPath);
    const std::filesystem::path path(szTarget);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A new file's first save has a temporary name of this process's own: two
    // searches creating one checkpoint at once must not take each other's
    // temporary file away. What a killed save left behind goes first.
    std::string szTemporary = TemporaryPathOf(szTarget);
    if (eWrite == EFileWrite::CreateNew)
        szTemporary.append(".").append(std::to_string(::getpid()));
    ::unlink(szTemporary.c_str());
    const int nFile = ::open(szTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (nFile < 0)
        return SystemError("cannot create a temporary file in " + folder.string());
    struct stat old {};
    if (eWrite != EFileWrite::CreateNew && ::stat(szTarget.c_str(), &old) == 0)
        KeepModeAndOwner(nFile, old);
    const bool bSyncFirst = eWrite != EFileWrite::ReplaceNow;
    bool bWritten = WriteAll(nFile, text) && (!bSyncFirst || ::fsync(nFile) == 0);
    std::string szError = bWritten ? std::string() : SystemError("cannot write " + szTemporary);
    if (::close(nFile) != 0 && bWritten) {
        bWritten = false;
        szError = SystemError("cannot write " + szTemporary);
    }
    if (bWritten && !TakeName(szTemporary, szTarget, eWrite, szError))
        bWritten = false;
    ::unlink(szTemporary.c_str());
    if (!bWritten)
        return szError;
    if (!bSyncFirst)
        SyncFile(szTarget);
    SyncFile(folder);
    return {};
}

bool ReadSmallFile(const std::string& szPath, std::size_t nMaxBytes, std::string& szText, std::string& szError)
{
    std::error_code error;
    const auto nSize = std::filesystem::file_size(szPath, error);
    if (error) {
        szError = "cannot read " + szPath + ": " + error.message();
        return false;
    }
    if (nSize > nMaxBytes) {
        szError = szPath + " is too large (" + std::to_string(nSize) + " bytes)";
        return false;
    }
    std::ifstream file(szPath, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    if (!file) {
        szError = "cannot read " + szPath;
        return false;
    }
    szText = content.str();
    return true;
}
