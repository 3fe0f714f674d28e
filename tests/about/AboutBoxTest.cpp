// The About box and the welcome box: the timed end, the owner's pointer, the
// window's look (no close box, no OK in the welcome box), the background,
// and the two link labels.
#include "about/AboutBox.h"
#include "common/ModalHelper.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/ResourceBitmaps.h"
#include "res/resource.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

void SendTimer(QObject* pTarget, int nTimerId)
{
    QTimerEvent tick(nTimerId);
    QApplication::sendEvent(pTarget, &tick);
}

// Runs the deletions a box asked for, and nothing else.
void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class CWelcomeBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pOwner = std::make_unique<QWidget>();
        m_pWelcome = new CAboutBox(m_pOwner.get(), &m_pWelcome);
        m_pWelcome->Create(m_pOwner.get());
        m_pWelcome->show();
        m_pBox = m_pWelcome;
    }

    std::unique_ptr<QWidget> m_pOwner;
    CAboutBox* m_pWelcome = nullptr;  // the owner's pointer, as the application holds it
    QPointer<CAboutBox> m_pBox;
};

TEST_F(CWelcomeBoxTest, ClosesOnTheTickThatGoesPastFiveSeconds)
{
    const int nTimerId = m_pWelcome->GetWelcomeTimerId();
    ASSERT_NE(nTimerId, 0);
    for (int i = 0; i < 50; ++i)
        SendTimer(m_pWelcome, nTimerId);
    RunDeferredDeletes();
    ASSERT_EQ(m_pWelcome, m_pBox.data());
    EXPECT_EQ(m_pWelcome->GetElapsed(), 5000);
    EXPECT_TRUE(m_pWelcome->isVisible());
    SendTimer(m_pWelcome, nTimerId);
    EXPECT_EQ(m_pWelcome, nullptr);
    EXPECT_FALSE(m_pBox->isVisible());
    RunDeferredDeletes();
    EXPECT_TRUE(m_pBox.isNull());
}

TEST_F(CWelcomeBoxTest, HasNoOkButtonAndNoCloseBox)
{
    EXPECT_EQ(m_pWelcome->windowTitle(), QStringLiteral("Welcome to Tessaline"));
    EXPECT_FALSE(m_pWelcome->GetDlgItem(IDOK)->isVisible());
    EXPECT_FALSE(m_pWelcome->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(m_pWelcome->windowFlags() & Qt::CustomizeWindowHint);
}

TEST_F(CWelcomeBoxTest, GoesWithItsOwner)
{
    m_pOwner.reset();
    EXPECT_EQ(m_pWelcome, nullptr);
    EXPECT_TRUE(m_pBox.isNull());
}

// Escape ends the welcome box at once, the way its timer does.
TEST_F(CWelcomeBoxTest, EscapeClosesItForGood)
{
    QTest::keyClick(m_pWelcome, Qt::Key_Escape);
    EXPECT_EQ(m_pWelcome, nullptr);
    RunDeferredDeletes();
    EXPECT_TRUE(m_pBox.isNull());
}

// Only the box clears the pointer, and only while it points to the box.
TEST_F(CWelcomeBoxTest, LeavesAPointerToAnotherBoxAlone)
{
    CAboutBox other;
    m_pWelcome = &other;
    delete m_pBox.data();
    EXPECT_EQ(m_pWelcome, &other);
}

TEST(AboutBoxTest, HasOkAndNoCloseBox)
{
    CAboutBox about;
    about.Create(nullptr);
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tessaline"));
    EXPECT_TRUE(about.GetDlgItem(IDOK)->isVisible());
    EXPECT_EQ(about.GetWelcomeTimerId(), 0);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
}

struct SBackgroundCase {
    int nWidth;
    int nHeight;
};

class CBackgroundTest : public ::testing::TestWithParam<SBackgroundCase> {};

// Tiles from the origin, columns outside and rows inside, one column and
// one row more than fit whole; the logo last, at pixel (25, 100).
TEST_P(CBackgroundTest, TilesOneMoreColumnAndRowThenTheLogo)
{
    const auto [nWidth, nHeight] = GetParam();
    CAboutBox about;
    about.Create(nullptr);
    about.setFixedSize(nWidth, nHeight);
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    CDrawContext dc(painter);
    CDrawLog log;
    dc.SetDrawLog(&log);
    ASSERT_TRUE(about.OnEraseBkgnd(dc));
    painter.end();

    const int nColumns = nWidth / 40 + 1;
    const int nRows = nHeight / 40 + 1;
    ASSERT_EQ(log.size(), static_cast<size_t>(nColumns * nRows + 1));
    for (int c = 0; c < nColumns; ++c) {
        for (int r = 0; r < nRows; ++r) {
            const CDrawRecord& tile = log[static_cast<size_t>(c * nRows + r)];
            EXPECT_EQ(CRect(tile.m_nX1, tile.m_nY1, tile.m_nX2, tile.m_nY2),
                      CRect(c * 40, r * 40, c * 40 + 40, r * 40 + 40));
        }
    }
    const CDrawRecord& logo = log.back();
    EXPECT_EQ(CRect(logo.m_nX1, logo.m_nY1, logo.m_nX2, logo.m_nY2), CRect(25, 100, 25 + 118, 100 + 115));

    // The picture itself: the logo's pixels where the logo goes.
    CBitmap bitmap;
    ASSERT_TRUE(LoadResourceBitmap(bitmap, IDB_LOGO));
    EXPECT_EQ(image.pixel(25 + 60, 100 + 50), bitmap.GetImage().pixel(60, 50));
    // The extra column and row cover the right and bottom edges.
    ASSERT_TRUE(LoadResourceBitmap(bitmap, IDB_STONE_TILE));
    EXPECT_EQ(image.pixel(nWidth - 1, nHeight - 1), bitmap.GetImage().pixel((nWidth - 1) % 40, (nHeight - 1) % 40));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CBackgroundTest,
                         ::testing::Values(SBackgroundCase{480, 340}, SBackgroundCase{200, 240},
                                           SBackgroundCase{239, 399}));

TEST(AboutBoxTest, BitmapsHaveTheirDesignedSizes)
{
    CBitmap tile;
    CBitmap logo;
    ASSERT_TRUE(LoadResourceBitmap(tile, IDB_STONE_TILE));
    ASSERT_TRUE(LoadResourceBitmap(logo, IDB_LOGO));
    EXPECT_EQ(tile.GetSize(), CSize(40, 40));
    EXPECT_EQ(logo.GetSize(), CSize(118, 115));
}

// The web link shows and opens the same address; the e-mail link shows the
// bare address and opens the "mailto:" form with the subject.
TEST(AboutBoxTest, LinksShowTheirAddressesAndOpenTheirTargets)
{
    CAboutBox about;
    about.Create(nullptr);
    CLinkLabel& web = about.GetWebLink();
    CLinkLabel& mail = about.GetMailLink();
    EXPECT_EQ(about.GetDlgItem(IDC_WEB_LINK), &web);
    EXPECT_EQ(web.text(), web.GetTarget());
    EXPECT_EQ(web.toolTip(), web.GetTarget());
    EXPECT_TRUE(web.text().contains(QStringLiteral("example.com")));
    EXPECT_EQ(mail.GetTarget(), QStringLiteral("mailto:") + mail.text() + QStringLiteral("?Subject=Tessaline 1.0"));
    EXPECT_EQ(mail.toolTip(), mail.GetTarget());
    EXPECT_TRUE(web.font().underline());
    EXPECT_EQ(web.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(web.width(), QFontMetrics(web.font()).horizontalAdvance(web.text()));
    EXPECT_EQ(about.GetCredits().GetLineCount(), CAboutBox::CREDIT_LINES);
}

// Bound to its control, a label without a target opens its own text, and a
// label with a target but no text shows the target.
TEST(LinkLabelSetUpTest, TargetAndTextFillEachOther)
{
    CDialog dialog(IDD_ABOUTBOX);
    dialog.Create(nullptr);
    dialog.SetDlgItemText(IDC_MAIL_LINK, QStringLiteral("someone@example.com"));
    CLinkLabel textOnly;
    CLinkLabel targetOnly;
    targetOnly.SetTarget(QStringLiteral("www.example.org"));
    ASSERT_TRUE(DDX_Control(&dialog, IDC_MAIL_LINK, textOnly));
    ASSERT_TRUE(DDX_Control(&dialog, IDC_WEB_LINK, targetOnly));
    EXPECT_EQ(textOnly.GetTarget(), QStringLiteral("someone@example.com"));
    EXPECT_EQ(targetOnly.text(), QStringLiteral("www.example.org"));
    EXPECT_EQ(targetOnly.toolTip(), QStringLiteral("www.example.org"));
    EXPECT_EQ(dialog.GetDlgItem(IDC_WEB_LINK), &targetOnly);
}

// A stand-in for the desktop: the open succeeds or fails as a test says,
// with no fallback program.
class CFixedOpener : public CLinkOpener {
public:
    explicit CFixedOpener(bool bSucceed)
        : m_bSucceed(bSucceed)
    {}

protected:
    bool OpenUrl(const QString&) const override { return m_bSucceed; }
    QString RegisteredBrowserCommand() const override { return {}; }

private:
    bool m_bSucceed;
};

class CLinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_About.Create(nullptr);
        m_About.show();
    }

    CLinkLabel& Web() { return m_About.GetWebLink(); }

    void Hover(bool bEnter)
    {
        if (bEnter) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(&Web(), &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&Web(), &leave);
        }
    }

    CAboutBox m_About;
};

TEST_F(CLinkLabelTest, HoverColourWinsOverVisited)
{
    const COLORREF crLink = Web().TextColor();
    Web().MarkVisited(true);
    const COLORREF crVisited = Web().TextColor();
    EXPECT_NE(crVisited, crLink);
    Hover(true);
    EXPECT_TRUE(Web().IsHovering());
    EXPECT_NE(Web().TextColor(), crVisited);
    EXPECT_EQ(Web().palette().color(QPalette::WindowText), ToQColor(Web().TextColor()));
    Hover(false);
    EXPECT_EQ(Web().TextColor(), crVisited);
}

TEST_F(CLinkLabelTest, SuccessfulClickMarksVisited)
{
    Web().SetOpener(std::make_unique<CFixedOpener>(true));
    QTest::mouseClick(&Web(), Qt::LeftButton);
    EXPECT_TRUE(Web().IsVisited());
}

TEST_F(CLinkLabelTest, FailedClickClearsVisitedAndExplains)
{
    Web().MarkVisited(true);
    Web().SetOpener(std::make_unique<CFixedOpener>(false));
    QString text;
    AcceptNextMessageBox(&text);
    QTest::mouseClick(&Web(), Qt::LeftButton);
    EXPECT_FALSE(Web().IsVisited());
    EXPECT_FALSE(Web().IsHovering());
    EXPECT_EQ(text, OpenFailureMessage(OPEN_ERROR_NO_ASSOCIATION, Web().GetTarget()));
    EXPECT_TRUE(text.contains(Web().GetTarget())) << text.toStdString();
}

}  // namespace
