// Opening a link's target: first the desktop's own way of opening a web
// address or a "mailto:" address; where that fails, the program registered
// for web pages (on Windows the command of the ".htm" files, elsewhere the
// desktop entry that handles text/html), run with the target as one argument
// and never through a shell. The three services are virtual so tests can put
// a stand-in in their place.
#pragma once

#include <QString>
#include <QStringList>

// Results above 32 are success; failures are the codes of OpenErrorText.
constexpr int OPEN_SUCCEEDED = 33;
constexpr int OPEN_ERROR_FILE_NOT_FOUND = 2;
constexpr int OPEN_ERROR_ACCESS_DENIED = 5;
constexpr int OPEN_ERROR_NO_ASSOCIATION = 31;
constexpr int OPEN_ERROR_START_FAILED = 1;  // not in the table: "Unknown Error (1) occurred."

// The explanation of a failure code, as the message box shows it after
// "Unable to open hyperlink:" and a blank line.
QString OpenErrorText(int nCode);

// The whole message a failed click shows: "Unable to open hyperlink:", the
// code's explanation, the address itself and what the user can do about it.
QString OpenFailureMessage(int nCode, const QString& strTarget);

// A registered command cut at its placeholder for the target: at the first
// quoted placeholder ("\"%1\"" on Windows), else the first bare one, which
// is dropped with everything after it. A command without one is kept whole.
QString CommandBeforePlaceholder(const QString& strCommand, const QStringList& placeholders);

// Splits a command line into program and arguments the way a desktop entry's
// Exec line or a registered Windows command is quoted; field codes left
// before the target's place are dropped and "%%" becomes "%".
QStringList SplitCommandLine(const QString& strCommand);

class CLinkOpener {
public:
    virtual ~CLinkOpener() = default;

    // The whole algorithm: above 32 on success, else a failure code.
    int OpenTarget(const QString& strTarget) const;

    // The placeholders a registered command marks the target's place with.
    static QStringList Placeholders();

protected:
    // The desktop's own opening; false when it cannot open the target.
    virtual bool OpenUrl(const QString& strTarget) const;
    // The command line registered for web pages, empty when none can be read.
    virtual QString RegisteredBrowserCommand() const;
    // Runs program with arguments detached: OPEN_SUCCEEDED or a failure code.
    virtual int StartDetached(const QString& strProgram, const QStringList& arguments) const;
};
