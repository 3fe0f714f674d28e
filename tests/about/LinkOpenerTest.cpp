// Opening a link: the failure texts, the registered command cut at its
// placeholder, and the target handed over as one argument without a shell.
#include "about/LinkOpener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

namespace {

// One row of the error-text table: a code and the exact text OpenErrorText must return for it,
// line feeds and any trailing space included.
struct SErrorCase {
    int nCode;
    const char* pszText;
};

class COpenErrorTextTest : public ::testing::TestWithParam<SErrorCase> {};

// Codes 0, 2, 5, 26, 31 and 32 each have their own text; any other code, whether 1, 33 or
// negative, gets the "Unknown Error (n) occurred." form with the number written in.
TEST_P(COpenErrorTextTest, ExplainsTheCode)
{
    EXPECT_EQ(OpenErrorText(GetParam().nCode), QString::fromUtf8(GetParam().pszText));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, COpenErrorTextTest,
    ::testing::Values(SErrorCase{0, "The operating system is out\nof memory or resources."},
                      SErrorCase{2, "The specified file was not found."},
                      SErrorCase{5, "The operating system denied\naccess to the specified file."},
                      SErrorCase{26, "A sharing violation occurred. "},
                      SErrorCase{31, "There is no application associated\nwith the given filename extension."},
                      SErrorCase{32, "The specified dynamic-link library was not found."},
                      SErrorCase{1, "Unknown Error (1) occurred."}, SErrorCase{33, "Unknown Error (33) occurred."},
                      SErrorCase{-7, "Unknown Error (-7) occurred."}));

// pszAdvice is only the last paragraph of the expected message; the paragraphs before it come from
// OpenErrorText and from the target itself.
struct SFailureCase {
    int nCode;
    const char* pszTarget;
    const char* pszAdvice;
};

class COpenFailureMessageTest : public ::testing::TestWithParam<SFailureCase> {};

// The message names the address and says in plain words what is missing.
TEST_P(COpenFailureMessageTest, NamesTheAddressAndTheCause)
{
    const SFailureCase& c = GetParam();
    const QString strTarget = QString::fromUtf8(c.pszTarget);
    // The expected message has four paragraphs separated by blank lines: the heading, the code's
    // text, the target, then the advice.
    EXPECT_EQ(OpenFailureMessage(c.nCode, strTarget), QStringLiteral("Unable to open hyperlink:\n\n")
                                                          + OpenErrorText(c.nCode) + QStringLiteral("\n\n") + strTarget
                                                          + QStringLiteral("\n\n") + QString::fromUtf8(c.pszAdvice));
}

// The advice depends on code and target together: codes 31 and 2 say no program was found, other
// codes only suggest opening the address by hand; a "mailto:" target, matched in any case as the
// last row shows, speaks of an e-mail program, any other target of a browser.
INSTANTIATE_TEST_SUITE_P(
    Causes, COpenFailureMessageTest,
    ::testing::Values(
        SFailureCase{31, "http://www.example.org",
                     "No web browser was found. Install one or set one as the desktop's default, or open this "
                     "address in the browser you use."},
        SFailureCase{2, "www.example.org",
                     "No web browser was found. Install one or set one as the desktop's default, or open this "
                     "address in the browser you use."},
        SFailureCase{31, "mailto:someone@example.org",
                     "No e-mail program was found. Install one or set one as the desktop's default, or write to "
                     "this address from the one you use."},
        SFailureCase{5, "http://www.example.org", "You can open this address in the browser you use."},
        SFailureCase{1, "MAILTO:someone@example.org",
                     "You can write to this address from the e-mail program you use."}));

struct SPlaceholderCase {
    const char* pszCommand;
    const char* pszExpected;
};

class CPlaceholderTest : public ::testing::TestWithParam<SPlaceholderCase> {};

// The command is cut before the first quoted placeholder if there is one, otherwise before the
// first bare one, and comes back whole when it has none; in `web.exe %1 "%1"` the quoted one wins,
// giving "web.exe %1 ".
TEST_P(CPlaceholderTest, CutsAtTheQuotedPlaceholderFirst)
{
    const QStringList placeholders{QStringLiteral("%1"), QStringLiteral("%u"), QStringLiteral("%U")};
    EXPECT_EQ(CommandBeforePlaceholder(QString::fromUtf8(GetParam().pszCommand), placeholders),
              QString::fromUtf8(GetParam().pszExpected));
}

// Everything from the opening quote of the placeholder on is dropped, including arguments after it
// such as "-tail".
INSTANTIATE_TEST_SUITE_P(Commands, CPlaceholderTest,
                         ::testing::Values(SPlaceholderCase{R"("C:\Program Files\Web\web.exe" -nohome "%1" -tail)",
                                                            R"("C:\Program Files\Web\web.exe" -nohome )"},
                                           SPlaceholderCase{"web.exe -url %1 -tail", "web.exe -url "},
                                           SPlaceholderCase{R"(web.exe %1 "%1")", "web.exe %1 "},
                                           SPlaceholderCase{"web.exe -nohome", "web.exe -nohome"},
                                           SPlaceholderCase{"browser --new-window %u", "browser --new-window "},
                                           SPlaceholderCase{R"(browser "%U")", "browser "}));

// Double quotes keep a path with a space as one word, a field code such as %c is dropped without
// leaving a word, and %% becomes a single percent sign.
TEST(SplitCommandLineTest, KeepsQuotedPartsAndDropsOtherFieldCodes)
{
    EXPECT_EQ(SplitCommandLine(QStringLiteral(R"("/opt/My Browser/run" --class %c -p 100%% )")),
              (QStringList{QStringLiteral("/opt/My Browser/run"), QStringLiteral("--class"), QStringLiteral("-p"),
                           QStringLiteral("100%")}));
}

// The desktop and the registered command replaced by stand-ins; with
// bRealStart the command really runs.
class CStandInOpener : public CLinkOpener {
public:
    // bOpenUrl is what the desktop open reports; strRegistered is the command the fallback finds,
    // with an empty string meaning no registered program.
    bool bOpenUrl = false;
    QString strRegistered;
    bool bRealStart = false;
    // Holds the program and arguments of the last start, so a test can tell whether the fallback
    // ran and with what; mutable because StartDetached is const.
    mutable std::optional<QStringList> started;  // program, then arguments

protected:
    bool OpenUrl(const QString&) const override { return bOpenUrl; }
    QString RegisteredBrowserCommand() const override { return strRegistered; }
    int StartDetached(const QString& strProgram, const QStringList& arguments) const override
    {
        // Recorded before any real start, so the arguments can be checked even when the start
        // fails.
        started = QStringList{strProgram} + arguments;
        // Without bRealStart nothing runs and the start counts as a success.
        return bRealStart ? CLinkOpener::StartDetached(strProgram, arguments) : OPEN_SUCCEEDED;
    }
};

// A target with a space, quotes, a semicolon and an ampersand: splitting on any of them, or
// handing it to a shell, would give arguments other than the single target the tests expect.
const QString HOSTILE_TARGET = QStringLiteral(R"(https://example.com/a b?q="x";touch pwned&y='z')");

// A successful desktop open ends OpenTarget at once; the registered command is never started.
TEST(LinkOpenerTest, DesktopOpensTheTargetWithoutTheFallback)
{
    CStandInOpener opener;
    opener.bOpenUrl = true;
    opener.strRegistered = QStringLiteral("web %u");
    EXPECT_EQ(opener.OpenTarget(HOSTILE_TARGET), OPEN_SUCCEEDED);
    EXPECT_FALSE(opener.started.has_value());
}

// The command is cut at the quoted "%u", so "--tail" is lost, and the target is appended unchanged
// as the last argument.
TEST(LinkOpenerTest, TargetReachesTheRegisteredProgramAsOneArgument)
{
    CStandInOpener opener;
    opener.strRegistered = QStringLiteral(R"("/opt/web browser/web" --new "%u" --tail)");
    EXPECT_EQ(opener.OpenTarget(HOSTILE_TARGET), OPEN_SUCCEEDED);
    ASSERT_TRUE(opener.started.has_value());
    EXPECT_EQ(*opener.started,
              (QStringList{QStringLiteral("/opt/web browser/web"), QStringLiteral("--new"), HOSTILE_TARGET}));
}

// With no placeholder the whole command is split into words and the target is added after them.
TEST(LinkOpenerTest, CommandWithoutPlaceholderGetsTheTargetAppended)
{
    CStandInOpener opener;
    opener.strRegistered = QStringLiteral("web --remote");
    opener.OpenTarget(QStringLiteral("www.example.com"));
    ASSERT_TRUE(opener.started.has_value());
    EXPECT_EQ(*opener.started,
              (QStringList{QStringLiteral("web"), QStringLiteral("--remote"), QStringLiteral("www.example.com")}));
}

// With the desktop open failing and no registered command, the result is OPEN_ERROR_NO_ASSOCIATION
// and nothing is started.
TEST(LinkOpenerTest, NoRegisteredProgramReportsNoAssociation)
{
    CStandInOpener opener;
    EXPECT_EQ(opener.OpenTarget(HOSTILE_TARGET), OPEN_ERROR_NO_ASSOCIATION);
    EXPECT_FALSE(opener.started.has_value());
}

// Polls every 10 ms for up to ten seconds, since the detached program runs on its own and may not
// have made the file by the time OpenTarget returns.
bool WaitForFile(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path) && timer.elapsed() < 10000)
        QThread::msleep(10);
    return QFile::exists(path);
}

// A real program as the stand-in browser: touch makes a file of exactly the
// name it is given, so the file shows that the whole target arrived as one
// argument and that no shell ran the part after ';'.
TEST(LinkOpenerTest, RealProgramGetsTheTargetUnsplit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file name itself carries the space, quotes and semicolon, so touch given it as one
    // argument makes exactly this one file.
    const QString target = dir.filePath(QStringLiteral(R"(a b "q";touch pwned 'z')"));
    CStandInOpener opener;
    opener.bRealStart = true;
    opener.strRegistered = QStringLiteral("touch %u");
    ASSERT_EQ(opener.OpenTarget(target), OPEN_SUCCEEDED);
    ASSERT_TRUE(WaitForFile(target));
    // A split argument or a second command would have left other names in the folder, so exactly
    // one matching entry is required.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
}

// A missing program given by path and one not found on the search path both map to
// OPEN_ERROR_FILE_NOT_FOUND; an existing file that cannot be run maps to OPEN_ERROR_ACCESS_DENIED.
TEST(LinkOpenerTest, FailuresOfTheProgramMapToTheirCodes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Made as an empty plain file with no execute bit, so starting it fails for access rather than
    // for absence.
    const QString notExecutable = dir.filePath(QStringLiteral("plain"));
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CStandInOpener opener;
    opener.bRealStart = true;
    opener.strRegistered = dir.filePath(QStringLiteral("missing")) + QStringLiteral(" %u");
    EXPECT_EQ(opener.OpenTarget(QStringLiteral("x")), OPEN_ERROR_FILE_NOT_FOUND);
    opener.strRegistered = QStringLiteral("no-such-program-anywhere %u");
    EXPECT_EQ(opener.OpenTarget(QStringLiteral("x")), OPEN_ERROR_FILE_NOT_FOUND);
    opener.strRegistered = notExecutable + QStringLiteral(" %u");
    EXPECT_EQ(opener.OpenTarget(QStringLiteral("x")), OPEN_ERROR_ACCESS_DENIED);
}

}  // namespace
