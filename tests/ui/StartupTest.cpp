// Start-up, the start-maximized option and the main frame's saved placement.
#include "ShellFixture.h"
#include "common/ModalHelper.h"

#include "platform/shell/WindowPlacement.h"
#include "res/resource.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// One start-up case: the option value stored before start, and whether the first child window is
// expected to be maximized.
struct SStartCase {
    const char* pszName;
    QVariant startMaximized;  // invalid: no value stored
    bool bMaximized;
};

void PrintTo(const SStartCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class CStartTest : public CShellTest, public ::testing::WithParamInterface<SStartCase> {};

TEST_P(CStartTest, OpensOneSingleSequenceWindowFollowingTheOption)
{
    // SetUp has cleared the settings, so the FirstStart case starts with no key at all.
    if (GetParam().startMaximized.isValid())
        ProgramSettings().setValue(QStringLiteral("Options/StartMaximized"), GetParam().startMaximized);
    Start();

    ASSERT_EQ(Frame()->GetChildFrames().size(), 1);
    EXPECT_EQ(Active()->GetDocTemplate().nResourceId, IDR_SINGLE_TYPE);
    EXPECT_EQ(Active()->windowTitle(), QStringLiteral("Single Sequence Data"));
    // The option maximizes the first child, and the Window menu's check mark follows it; the main
    // frame itself stays unmaximized in every case.
    EXPECT_EQ(Active()->isMaximized(), GetParam().bMaximized);
    EXPECT_EQ(UpdatedAction(QStringLiteral("&Window"), ID_SHOW_MAXIMIZED)->isChecked(), GetParam().bMaximized);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessaline"));
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_FALSE(Frame()->isMaximized());
}

// An int 1 turns the option on; both 0 and the string "yes" are expected to leave it off.
INSTANTIATE_TEST_SUITE_P(Settings, CStartTest,
                         ::testing::Values(SStartCase{"FirstStart", QVariant(), false},
                                           SStartCase{"StartMaximizedOn", 1, true},
                                           SStartCase{"StartMaximizedOff", 0, false},
                                           SStartCase{"Unreadable", QStringLiteral("yes"), false}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A new window gets three quarters of the area, also the first one, which
// opens before the main frame is shown.
TEST_F(CShellTest, WindowsOpenAtThreeQuartersOfTheArea)
{
    Start();
    // The first pass checks the window opened at start-up, then ID_VIEW_MULTIPLE opens another,
    // which the second pass checks; the window opened at the end of the second pass is not
    // checked.
    for (int nWindow = 0; nWindow < 2; ++nWindow) {
        SCOPED_TRACE(nWindow == 0 ? "first window" : "window from the File menu");
        ASSERT_FALSE(Active()->isMaximized());
        const QRect area = Frame()->GetMdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(Active()->geometry()));
        // A tolerance of 1 allows for integer rounding; for an area 801 wide, 801 * 3 / 4 gives
        // 600.
        EXPECT_NEAR(Active()->width(), area.width() * 3 / 4, 1);
        EXPECT_NEAR(Active()->height(), area.height() * 3 / 4, 1);
        Frame()->SendCommand(ID_VIEW_MULTIPLE);
    }
}

TEST_F(CShellTest, ToggledOptionIsWrittenAtExitAndUsedAtNextStart)
{
    // The toggle takes effect at once on the active child, but the option reaches the settings
    // only through Exit.
    Start();
    Frame()->SendCommand(ID_SHOW_MAXIMIZED);
    EXPECT_TRUE(Active()->isMaximized());
    Exit();
    EXPECT_EQ(ProgramSettings().value(QStringLiteral("Options/StartMaximized")).toInt(), 1);

    Start();
    EXPECT_TRUE(Active()->isMaximized());
    Frame()->SendCommand(ID_SHOW_MAXIMIZED);
    EXPECT_FALSE(Active()->isMaximized());
    Exit();
    EXPECT_EQ(ProgramSettings().value(QStringLiteral("Options/StartMaximized")).toInt(), 0);
}

TEST_F(CShellTest, ExitWritesTheOptionEvenWhenUnchanged)
{
    // Start and exit with no change still store the key, here with the default value.
    Start();
    Exit();
    EXPECT_TRUE(ProgramSettings().contains(QStringLiteral("Options/StartMaximized")));
}

TEST_F(CShellTest, ShowMaximizedWithoutChildMaximizesAndRestoresTheMainWindow)
{
    Start();
    // With no child left, the command works on the main frame instead.
    CloseAllChildren();
    ASSERT_EQ(Active(), nullptr);

    Frame()->SendCommand(ID_SHOW_MAXIMIZED);
    EXPECT_TRUE(Frame()->isMaximized());
    // The action is looked up through the File popup, which runs that popup's update before the
    // check state is read.
    EXPECT_TRUE(UpdatedAction(QStringLiteral("&File"), ID_SHOW_MAXIMIZED)->isChecked());

    Frame()->SendCommand(ID_SHOW_MAXIMIZED);
    EXPECT_FALSE(Frame()->isMaximized());
    EXPECT_FALSE(UpdatedAction(QStringLiteral("&File"), ID_SHOW_MAXIMIZED)->isChecked());
}

TEST_F(CShellTest, FileArgumentOpensASingleSequenceWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Contents that mean nothing to the program still open as a single-sequence document.
    file.write("not a document of ours");
    file.close();

    Start({path});
    ASSERT_EQ(Frame()->GetChildFrames().size(), 1);
    EXPECT_EQ(Active()->GetDocTemplate().nResourceId, IDR_SINGLE_TYPE);
}

// A path that is not a readable file, made in dir; empty where it cannot be
// made.
using FMakePath = QString (*)(const QTemporaryDir& dir);

struct SBadFileCase {
    const char* pszName;
    FMakePath pfnMake;
};

void PrintTo(const SBadFileCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class CBadFileArgumentTest : public CShellTest, public ::testing::WithParamInterface<SBadFileCase> {};

// Start-up ends after the message, titled with the program's name; a pipe
// must not make it wait for a writer.
TEST_P(CBadFileArgumentTest, EndsStartUpWithAMessage)
{
    QTemporaryDir dir;
    const QString path = GetParam().pfnMake(dir);
    // The factory returns an empty path where the case cannot be made, such as a pipe on a
    // non-Unix system or a failed mkfifo.
    if (path.isEmpty())
        GTEST_SKIP() << "cannot be made here";
    QString text;
    QString title;
    // The message box is modal inside InitInstance, so the handler is set up first. It records the
    // text and title, then accepts so that InitInstance can return.
    AnswerNextModal([&text, &title](QWidget* pModal) {
        text = MessageBoxText(pModal);
        title = pModal->windowTitle();
        qobject_cast<QDialog*>(pModal)->accept();
    });
    // Start is not used because it asserts that InitInstance succeeds.
    m_pApp = std::make_unique<CTessalineApp>();
    EXPECT_FALSE(m_pApp->InitInstance({path}));
    EXPECT_EQ(text, QStringLiteral("Failed to open document."));
    EXPECT_EQ(title, QStringLiteral("Tessaline"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CBadFileArgumentTest,
    ::testing::Values(
        SBadFileCase{"Missing", [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("missing.txt")); }},
        SBadFileCase{"Directory", [](const QTemporaryDir& dir) { return dir.path(); }},
        SBadFileCase{"Pipe",
                     [](const QTemporaryDir& dir) {
#ifdef Q_OS_UNIX
                         const QString path = dir.filePath(QStringLiteral("pipe"));
                         // A FIFO opened for reading blocks until a writer appears, which is what
                         // the test must not wait on; an empty result when mkfifo fails makes the
                         // case skip.
                         return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
#else
                         Q_UNUSED(dir);
                         return QString();
#endif
                     }}),
    [](const auto& info) { return std::string(info.param.pszName); });

QString SavedPosition()
{
    return ProgramSettings().value(QStringLiteral("Window/Position")).toString();
}

struct SSaveCase {
    const char* pszName;
    // Each entry is passed to ShowWindow in turn, after the frame's geometry is set.
    std::vector<int> showStates;  // applied in turn after placing the frame
    const char* pszSaved;
};

void PrintTo(const SSaveCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class CSavePlacementTest : public CShellTest, public ::testing::WithParamInterface<SSaveCase> {};

// The last four numbers are the normal rectangle as left, top, right, bottom: setGeometry(22, 22,
// 800, 600) gives 22,22,822,622. Only the first two numbers change with the show state, per the
// expected strings.
TEST_P(CSavePlacementTest, SavesFlagsShowStateAndNormalRectangle)
{
    Start();
    // The rectangle is set while the frame is normal, so later maximizing or minimizing leaves it
    // as the normal rectangle.
    Frame()->setGeometry(22, 22, 800, 600);
    for (int nCmdShow : GetParam().showStates)
        ShowWindow(Frame(), nCmdShow);
    Exit();
    EXPECT_EQ(SavedPosition(), QString::fromUtf8(GetParam().pszSaved));
}

INSTANTIATE_TEST_SUITE_P(States, CSavePlacementTest,
                         ::testing::Values(SSaveCase{"Normal", {}, "0,1,-1,-1,-1,-1,22,22,822,622"},
                                           SSaveCase{"Maximized", {SW_SHOWMAXIMIZED}, "2,3,-1,-1,-1,-1,22,22,822,622"},
                                           SSaveCase{"Minimized", {SW_SHOWMINIMIZED}, "0,2,-1,-1,-1,-1,22,22,822,622"},
                                           SSaveCase{"MinimizedFromMaximized",
                                                     {SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED},
                                                     "0,2,-1,-1,-1,-1,22,22,822,622"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CShellTest, MaximizedFrameRoundTripsWithItsNormalRectangle)
{
    Start();
    Frame()->setGeometry(30, 40, 700, 500);
    Frame()->showMaximized();
    Exit();
    // 30 + 700 = 730 and 40 + 500 = 540: a maximized frame still saves its normal rectangle.
    EXPECT_EQ(SavedPosition(), QStringLiteral("2,3,-1,-1,-1,-1,30,40,730,540"));

    Start();
    // The next start restores both the maximized state and the normal geometry under it.
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_EQ(Frame()->normalGeometry(), QRect(30, 40, 700, 500));
}

// Written by hand, without the quotes Qt puts around a value with commas.
TEST_F(CShellTest, UnquotedPlacementInTheSettingsFileIsTaken)
{
    QFile file(ProgramSettings().fileName());
    // The folder is created so that opening the file does not fail where the settings folder does
    // not exist yet.
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Window]\nPosition=0,1,-1,-1,-1,-1,22,22,822,622\n");
    file.close();
    Start();
    EXPECT_EQ(Frame()->normalGeometry(), QRect(22, 22, 800, 600));
}

TEST_F(CShellTest, StartShowStateOtherThanNormalWinsButTheRectangleApplies)
{
    ProgramSettings().setValue(QStringLiteral("Window/Position"), QStringLiteral("0,1,-1,-1,-1,-1,22,22,822,622"));
    // The stored show state is normal, but the SW_SHOWMINIMIZED passed at start wins; only the
    // stored rectangle is applied.
    Start({}, SW_SHOWMINIMIZED);
    EXPECT_TRUE(Frame()->isMinimized());
    EXPECT_EQ(Frame()->normalGeometry(), QRect(22, 22, 800, 600));
}

struct SBadPlacementCase {
    const char* pszName;
    const char* pszValue;
};

// The value is printed in quotes so that the empty case shows up in the test name.
void PrintTo(const SBadPlacementCase& c, std::ostream* os)
{
    *os << '"' << c.pszValue << '"';
}

class CBadPlacementTest : public CShellTest, public ::testing::WithParamInterface<SBadPlacementCase> {};

// A value that would maximize the frame if it were taken.
TEST_P(CBadPlacementTest, IsIgnored)
{
    ProgramSettings().setValue(QStringLiteral("Window/Position"), QString::fromUtf8(GetParam().pszValue));
    Start();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_FALSE(Frame()->isMaximized());
    // Each bad value would put the frame's top left at 51,61, so a frame elsewhere shows the value
    // was not applied.
    EXPECT_NE(Frame()->geometry().topLeft(), QPoint(51, 61));
}

// A good value has exactly ten numbers, so nine, eleven, a non-number and an empty string are all
// refused.
INSTANTIATE_TEST_SUITE_P(Values, CBadPlacementTest,
                         ::testing::Values(SBadPlacementCase{"NineNumbers", "2,3,-1,-1,-1,-1,51,61,851"},
                                           SBadPlacementCase{"ElevenNumbers", "2,3,-1,-1,-1,-1,51,61,851,661,7"},
                                           SBadPlacementCase{"NotANumber", "2,3,-1,-1,-1,-1,51,x,851,661"},
                                           SBadPlacementCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
