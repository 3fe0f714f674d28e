/*
 * Starts a program with posix_spawn, with standard input from /dev/null and standard output and
 * error sent into two fresh temporary files, then reads those files back once the child has been
 * reaped. The constructor makes both files and spawns the program; Signal may be sent while the
 * child runs; Wait reaps it and collects the exit status or the ending signal together with both
 * outputs. If the child was never waited for, the destructor kills and reaps it; in either case it
 * removes both files. RunChild is construction followed by Wait, and the remaining helpers give
 * tests a private folder and whole-file reads and writes.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

std::string TempPath(const char* pszPattern)
{
    // mkstemp replaces the trailing XXXXXX in place and creates the file. It is closed at once,
    // because the child opens it again by name.
    std::string szPath = (std::filesystem::temp_directory_path() / pszPattern).string();
    const int nFile = ::mkstemp(szPath.data());
    if (nFile < 0)
        throw std::runtime_error("cannot create " + szPath);
    ::close(nFile);
    return szPath;
}

// The pointers point into texts and stay valid only while texts lives unchanged. The final nullptr
// is the terminator that posix_spawn needs for both argv and envp.
std::vector<char*> PointersOf(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CChildProcess::CChildProcess(const std::string& szProgram, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment)
    : m_szOutPath(TempPath("tessaline-out.XXXXXX"))
    , m_szErrPath(TempPath("tessaline-err.XXXXXX"))
{
    std::vector<std::string> argv{szProgram};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    // The child gets the whole environment of the test process, with the additions appended after
    // it.
    for (char** ppEntry = environ; *ppEntry != nullptr; ++ppEntry)
        envp.emplace_back(*ppEntry);
    envp.insert(envp.end(), environment.begin(), environment.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // No O_CREAT is given; the files already exist from TempPath, and O_TRUNC empties them.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_szOutPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_szErrPath.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<char*> argvPointers = PointersOf(argv);
    std::vector<char*> envPointers = PointersOf(envp);
    const int nError
        = posix_spawn(&m_nPid, szProgram.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (nError != 0)
        throw std::runtime_error("cannot start " + szProgram);
}

CChildProcess::~CChildProcess()
{
    // Without waitpid, the killed child would stay a zombie.
    if (!m_bWaited) {
        ::kill(m_nPid, SIGKILL);
        ::waitpid(m_nPid, nullptr, 0);
    }
    std::filesystem::remove(m_szOutPath);
    std::filesystem::remove(m_szErrPath);
}

void CChildProcess::Signal(int nSignal) const
{
    ::kill(m_nPid, nSignal);
}

SChildResult CChildProcess::Wait()
{
    int nStatus = 0;
    // The wait is retried when a signal to the test process interrupts it.
    while (::waitpid(m_nPid, &nStatus, 0) < 0 && errno == EINTR) {}
    m_bWaited = true;
    SChildResult result;
    // Only one of the two fields is set; the other keeps its default of -1 or 0.
    if (WIFEXITED(nStatus))
        result.m_nExitStatus = WEXITSTATUS(nStatus);
    else if (WIFSIGNALED(nStatus))
        result.m_nSignal = WTERMSIG(nStatus);
    // The outputs are read only after the child has ended, so the files hold everything it wrote.
    result.m_szOut = ReadWholeFile(m_szOutPath);
    result.m_szErr = ReadWholeFile(m_szErrPath);
    return result;
}

SChildResult RunChild(const std::string& szProgram, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment)
{
    CChildProcess child(szProgram, arguments, environment);
    return child.Wait();
}

CTempFolder::CTempFolder()
{
    std::string szPattern = (std::filesystem::temp_directory_path() / "tessaline-cli-test.XXXXXX").string();
    if (::mkdtemp(szPattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_szPath = szPattern;
}

CTempFolder::~CTempFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(m_szPath, error);
}

std::string ReadWholeFile(const std::string& szPath)
{
    std::ifstream file(szPath, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives no characters and reads as an empty string.
    text << file.rdbuf();
    return text.str();
}

void WriteWholeFile(const std::string& szPath, const std::string& szText)
{
    // The stream is a temporary, closed at the end of the statement, so the text is on disk when
    // the function returns.
    std::ofstream(szPath, std::ios::binary) << szText;
}

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& extra)
{
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

std::vector<std::string> FolderEntries(const std::string& szFolder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(szFolder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before tests compare them.
    std::sort(names.begin(), names.end());
    return names;
}
