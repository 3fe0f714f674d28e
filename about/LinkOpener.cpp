/*
 * Opens a link target and turns failure codes into messages. OpenTarget first asks the desktop
 * services to open the URL. If that fails, it reads the registered browser command: from the
 * registry on Windows, elsewhere from xdg-mime and the handler's desktop entry. It cuts that
 * command at the target placeholder, splits it into a program and arguments, appends the target
 * and starts the program detached. The free functions give the text for a result code and the
 * advice for a failed link.
 */
#include "about/LinkOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <utility>

namespace {

// clang-format off
constexpr std::pair<int, const char*> OPEN_ERRORS[] = {
    {0,  "The operating system is out\nof memory or resources."},
    {2,  "The specified file was not found."},
    {3,  "The specified path was not found."},
    {5,  "The operating system denied\naccess to the specified file."},
    {8,  "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};
// clang-format on

// Field codes of a desktop entry that stand for something other than the
// target; nothing here fills them in.
bool IsOtherFieldCode(const QString& argument)
{
    // The whole argument must match, so "%i" is dropped and "%ix" is kept.
    static const QRegularExpression code(QStringLiteral("^%[dDnNickvm]$"));
    return code.match(argument).hasMatch();
}

#ifndef Q_OS_WIN
constexpr int XDG_QUERY_TIMEOUT_MS = 3000;

// The desktop entry file name that handles web pages, as xdg-mime names it.
QString DefaultHtmlHandler()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // A timeout after three seconds, a crash or a non-zero exit all count as no handler.
    if (!query.waitForFinished(XDG_QUERY_TIMEOUT_MS) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The Exec line of the [Desktop Entry] group of a desktop entry file.
QString DesktopEntryExec(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool bInEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header switches the flag, so only Exec lines under [Desktop Entry] count, and
        // the first one found is returned.
        if (line.startsWith(QLatin1Char('[')))
            bInEntry = line == QStringLiteral("[Desktop Entry]");
        else if (bInEntry && line.startsWith(QStringLiteral("Exec=")))
            return line.mid(5).trimmed();
    }
    return {};
}
#endif

}  // namespace

QString OpenErrorText(int nCode)
{
    for (const auto& [nKnown, pszText] : OPEN_ERRORS) {
        if (nKnown == nCode)
            return QString::fromLatin1(pszText);
    }
    // A code missing from the table, such as 99, still gives a message with its number.
    return QStringLiteral("Unknown Error (%1) occurred.").arg(nCode);
}

QString OpenFailureMessage(int nCode, const QString& strTarget)
{
    const bool bMail = strTarget.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    // These two codes mean no program could be found, so the advice points to installing one;
    // other failures only suggest opening the address by hand.
    const bool bNoProgram = nCode == OPEN_ERROR_NO_ASSOCIATION || nCode == OPEN_ERROR_FILE_NOT_FOUND;
    QString strAdvice;
    if (bNoProgram && bMail)
        strAdvice = QStringLiteral("No e-mail program was found. Install one or set one as the desktop's "
                                   "default, or write to this address from the one you use.");
    else if (bNoProgram)
        strAdvice = QStringLiteral("No web browser was found. Install one or set one as the desktop's "
                                   "default, or open this address in the browser you use.");
    else
        strAdvice = bMail ? QStringLiteral("You can write to this address from the e-mail program you use.")
                          : QStringLiteral("You can open this address in the browser you use.");
    return QStringLiteral("Unable to open hyperlink:\n\n%1\n\n%2\n\n%3")
        .arg(OpenErrorText(nCode), strTarget, strAdvice);
}

QString CommandBeforePlaceholder(const QString& strCommand, const QStringList& placeholders)
{
    auto firstOf = [&strCommand](const QStringList& forms) {
        qsizetype nFirst = -1;
        for (const QString& form : forms) {
            const qsizetype nAt = strCommand.indexOf(form);
            if (nAt >= 0 && (nFirst < 0 || nAt < nFirst))
                nFirst = nAt;
        }
        return nFirst;
    };
    QStringList quoted;
    for (const QString& placeholder : placeholders)
        quoted.append(QLatin1Char('"') + placeholder + QLatin1Char('"'));
    // Quoted forms are searched first, so the cut also removes the opening quote. For example, a
    // command ending in -url "%1" keeps everything before the quote. A quoted match wins even if a
    // bare placeholder appears earlier; without any placeholder the whole command is kept.
    qsizetype nAt = firstOf(quoted);
    if (nAt < 0)
        nAt = firstOf(placeholders);
    return nAt < 0 ? strCommand : strCommand.left(nAt);
}

QStringList SplitCommandLine(const QString& strCommand)
{
    QStringList arguments;
    for (const QString& argument : QProcess::splitCommand(strCommand)) {
        // splitCommand has already handled the quoting. Field codes other than the target are
        // dropped, and "%%" becomes a single percent sign.
        if (IsOtherFieldCode(argument))
            continue;
        QString unescaped = argument;
        arguments.append(unescaped.replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
    return arguments;
}

QStringList CLinkOpener::Placeholders()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("%1")};
#else
    return {QStringLiteral("%u"), QStringLiteral("%U"), QStringLiteral("%f"), QStringLiteral("%F")};
#endif
}

int CLinkOpener::OpenTarget(const QString& strTarget) const
{
    if (OpenUrl(strTarget))
        return OPEN_SUCCEEDED;
    // Every failure before a program is tried reports that no program is associated.
    const int nShellResult = OPEN_ERROR_NO_ASSOCIATION;
    const QString strRegistered = RegisteredBrowserCommand();
    if (strRegistered.isEmpty())
        return nShellResult;
    QStringList arguments = SplitCommandLine(CommandBeforePlaceholder(strRegistered, Placeholders()));
    if (arguments.isEmpty())
        return nShellResult;
    const QString strProgram = arguments.takeFirst();
    // The first word is the program; the target is added as the last argument, after any arguments
    // left before the placeholder.
    arguments.append(strTarget);
    return StartDetached(strProgram, arguments);
}

bool CLinkOpener::OpenUrl(const QString& strTarget) const
{
    // fromUserInput adds a scheme to a bare host name and keeps schemes such as mailto.
    const QUrl url = QUrl::fromUserInput(strTarget);
    return url.isValid() && QDesktopServices::openUrl(url);
}

QString CLinkOpener::RegisteredBrowserCommand() const
{
#ifdef Q_OS_WIN
    const QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
    // The default value of .htm names a file type, and that type's shell/open/command default
    // value holds the command line.
    const QString strType = classes.value(QStringLiteral(".htm/Default")).toString();
    if (strType.isEmpty())
        return {};
    return classes.value(strType + QStringLiteral("/shell/open/command/Default")).toString();
#else
    const QString strEntry = DefaultHtmlHandler();
    // Only a bare file name is looked up in the applications directories.
    if (strEntry.isEmpty() || strEntry.contains(QLatin1Char('/')))
        return {};
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, strEntry);
    return path.isEmpty() ? QString() : DesktopEntryExec(path);
#endif
}

int CLinkOpener::StartDetached(const QString& strProgram, const QStringList& arguments) const
{
    const bool bPath = strProgram.contains(QLatin1Char('/')) || strProgram.contains(QLatin1Char('\\'));
    // A name without a separator is searched for on the executable path. A missing file gives the
    // file-not-found code, a file that is not executable gives the access-denied code, and a
    // failed start gives the start-failed code.
    const QString strFound = bPath ? strProgram : QStandardPaths::findExecutable(strProgram);
    const QFileInfo info(strFound);
    if (strFound.isEmpty() || !info.exists())
        return OPEN_ERROR_FILE_NOT_FOUND;
    if (!info.isExecutable())
        return OPEN_ERROR_ACCESS_DENIED;
    return QProcess::startDetached(strFound, arguments) ? OPEN_SUCCEEDED : OPEN_ERROR_START_FAILED;
}
