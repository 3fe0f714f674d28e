// The record-search window's pace line: the rate and the time left while a
// search runs, written at most once a second, and the average rate it keeps
// once the search has ended.
#include "SearchWindow.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString HUGE_LAST = QStringLiteral("999999999999999999");

const QRegularExpression RUNNING_LINE(
    QStringLiteral(R"(^([0-9.]+)( million| billion)? numbers/s\nabout (\d+ h \d+ min|\d+ min \d+ s|\d+ s) left$)"));

// The line's texts, each change once, over nMs of polling.
QStringList LinesOver(CSearchWindow<>& window, int nMs)
{
    QStringList lines;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < nMs) {
        const QString strText = window.Text(IDC_PACE_TEXT);
        if (lines.isEmpty() || lines.back() != strText)
            lines << strText;
        QTest::qWait(5);
    }
    return lines;
}

}  // namespace

TEST(SearchPaceLine, ShowsARateAndATimeLeftAtMostOnceASecond)
{
    CSearchWindow<> window;
    window.Start(QStringLiteral("1"), HUGE_LAST);
    // Not written on progress reports: nothing before the first second.
    EXPECT_EQ(window.Text(IDC_PACE_TEXT), QString());
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return RUNNING_LINE.match(window.Text(IDC_PACE_TEXT)).hasMatch(); }, SEARCH_WAIT_MS))
        << window.Text(IDC_PACE_TEXT).toStdString();
    const QRegularExpressionMatch match = RUNNING_LINE.match(window.Text(IDC_PACE_TEXT));
    EXPECT_GT(match.captured(1).toDouble(), 0.0);
    // A range this large at any rate a machine reaches takes hours.
    EXPECT_TRUE(match.captured(3).contains(QStringLiteral(" h "))) << match.captured(3).toStdString();

    // 2.5 s hold at most three ticks of a one-second timer, the line one
    // text before them: four texts at most, and each a running line.
    const QStringList lines = LinesOver(window, 2500);
    EXPECT_GE(lines.size(), 2) << "the line never changed";
    EXPECT_LE(lines.size(), 4) << lines.join(QStringLiteral(" | ")).toStdString();
    for (const QString& strLine : lines)
        EXPECT_TRUE(RUNNING_LINE.match(strLine).hasMatch()) << strLine.toStdString();

    window.Stop();
    EXPECT_TRUE(window.Text(IDC_PACE_TEXT).startsWith(QStringLiteral("Average ")))
        << window.Text(IDC_PACE_TEXT).toStdString();
    EXPECT_TRUE(window.Text(IDC_PACE_TEXT).endsWith(QStringLiteral(" numbers/s")));
    EXPECT_FALSE(window.Text(IDC_PACE_TEXT).startsWith(QStringLiteral("Average 0 ")))
        << "the stopped search's starts count";
    // Stopped, the line is written no more.
    const QString strEnded = window.Text(IDC_PACE_TEXT);
    QTest::qWait(1200);
    EXPECT_EQ(window.Text(IDC_PACE_TEXT), strEnded);

    // A search that computed for less than a second (its pause at the end
    // of the range aside) shows none, and clears the last line.
    window.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(window.WaitUntilIdle());
    EXPECT_EQ(window.Text(IDC_PACE_TEXT), QString());
}

TEST(SearchPaceLine, RateAndTimeLeftTexts)
{
    const struct {
        double dRate;
        const char* pszText;
    } rates[] = {
        {0, "0 numbers/s"},
        {949.6, "950 numbers/s"},
        {999999.4, "999999 numbers/s"},
        {1234567, "1.235 million numbers/s"},
        {2.5e9, "2.500 billion numbers/s"},
    };
    for (const auto& c : rates)
        EXPECT_EQ(CTessalineView::RateText(c.dRate), QString(c.pszText)) << c.dRate;

    const struct {
        double dSeconds;
        const char* pszText;
    } times[] = {
        {0, "0 s"},
        {0.2, "1 s"},  // rounded up: never "0 s" while work is left
        {59.5, "1 min 0 s"},
        {750, "12 min 30 s"},
        {3599.9, "1 h 0 min"},
        {11100, "3 h 5 min"},
        {1e13, "2777777777 h 46 min"},
    };
    for (const auto& c : times)
        EXPECT_EQ(CTessalineView::TimeLeftText(c.dSeconds), QString(c.pszText)) << c.dSeconds;
}

TEST(SearchPaceLine, LineBeforeAndAfterProgress)
{
    CSearchPace pace(0, 1000);
    EXPECT_EQ(CTessalineView::PaceText(pace), QStringLiteral("estimating..."));
    EXPECT_EQ(CTessalineView::AverageRateText(pace), QString());
    pace.AddSample(1000, 100);
    EXPECT_TRUE(CTessalineView::PaceText(pace).startsWith(QStringLiteral("100 numbers/s\nabout ")));
    EXPECT_EQ(CTessalineView::AverageRateText(pace), QStringLiteral("Average 100 numbers/s"));
}

// A range sized from the rate the machine shows, so that it computes for a
// few seconds: once finished, the line keeps its average rate.
TEST(SearchPaceLine, FinishedSearchKeepsItsAverageRate)
{
    CSearchWindow<> window;
    window.Start(QStringLiteral("1"), HUGE_LAST);
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return RUNNING_LINE.match(window.Text(IDC_PACE_TEXT)).hasMatch(); }, SEARCH_WAIT_MS));
    const QRegularExpressionMatch match = RUNNING_LINE.match(window.Text(IDC_PACE_TEXT));
    const double dScale = match.captured(2).isEmpty() ? 1 : match.captured(2) == QStringLiteral(" million") ? 1e6 : 1e9;
    const double dRate = match.captured(1).toDouble() * dScale;
    window.Stop();
    ASSERT_GT(dRate, 0.0);

    // On a busy machine the first second may be much slower than the rest,
    // and a range sized from it may end within a second (which keeps no
    // average): the range grows until the search computes long enough.
    QString strLine;
    double dLast = 10 * dRate;
    for (int nTry = 0; nTry < 6 && strLine.isEmpty(); ++nTry, dLast *= 4) {
        window.Start(QStringLiteral("1"), QString::number(static_cast<qint64>(dLast) + 2));
        ASSERT_TRUE(window.WaitUntilIdle());
        strLine = window.Text(IDC_PACE_TEXT);
    }
    EXPECT_TRUE(strLine.startsWith(QStringLiteral("Average "))) << strLine.toStdString();
    EXPECT_FALSE(strLine.startsWith(QStringLiteral("Average 0 "))) << strLine.toStdString();
    EXPECT_FALSE(strLine.contains(QStringLiteral("left")));
}
