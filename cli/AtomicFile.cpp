#include "cli/AtomicFile.h"

#include <fcntl.h>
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

// The rename is only durable once the folder itself is on the disk.
void SyncFolder(const std::filesystem::path& folder)
{
    const int nFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (nFolder >= 0) {
        ::fsync(nFolder);
        ::close(nFolder);
    }
}

}  // namespace

std::string WriteFileAtomically(const std::string& szPath, std::string_view text)
{
    const std::filesystem::path path(szPath);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string szName = path.filename().string();
    szName.insert(0, 1, '.');
    szName += ".XXXXXX";
    std::string szTemporary = (folder / szName).string();
    const int nFile = ::mkstemp(szTemporary.data());
    if (nFile < 0)
        return SystemError("cannot create a temporary file in " + folder.string());
    bool bWritten = WriteAll(nFile, text) && ::fsync(nFile) == 0;
    std::string szError = bWritten ? std::string() : SystemError("cannot write " + szTemporary);
    if (::close(nFile) != 0 && bWritten) {
        bWritten = false;
        szError = SystemError("cannot write " + szTemporary);
    }
    if (!bWritten) {
        ::unlink(szTemporary.c_str());
        return szError;
    }
    if (std::rename(szTemporary.c_str(), szPath.c_str()) != 0) {
        szError = SystemError("cannot replace " + szPath);
        ::unlink(szTemporary.c_str());
        return szError;
    }
    SyncFolder(folder);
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
