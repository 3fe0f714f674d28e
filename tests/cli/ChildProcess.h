// Runs a built program as a child process, its standard output and error
// in files, so a test sees exactly the bytes a user would.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct SChildResult {
    int m_nExitStatus = -1;  // the exit status, or -1 when a signal ended it
    int m_nSignal = 0;       // the signal that ended it, 0 when it exited
    std::string m_szOut;
    std::string m_szErr;
};

class CChildProcess {
public:
    // Starts szProgram with arguments; environment additions are "NAME=value".
    CChildProcess(const std::string& szProgram, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {});
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    pid_t Pid() const { return m_nPid; }
    void Signal(int nSignal) const;
    // Waits for the end and collects what it wrote.
    SChildResult Wait();

private:
    pid_t m_nPid = -1;
    std::string m_szOutPath;
    std::string m_szErrPath;
    bool m_bWaited = false;
};

// Starts, waits and collects.
SChildResult RunChild(const std::string& szProgram, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});

// A fresh folder for the files of one test, removed with the object.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    std::string Path(const std::string& szName) const { return m_szPath + "/" + szName; }

private:
    std::string m_szPath;
};

std::string ReadWholeFile(const std::string& szPath);
void WriteWholeFile(const std::string& szPath, const std::string& szText);

// The arguments with extra ones after them.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& extra);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& szFolder);
