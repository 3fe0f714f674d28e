#include "about/AboutBox.h"

#include "about/MakerInfo.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/MemoryDrawContext.h"
#include "platform/drawing/ResourceBitmaps.h"
#include "res/resource.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWindow>

namespace {

constexpr COLORREF TITLE_COLOR = RGB(0, 255, 0);
constexpr COLORREF CAPTION_COLOR = RGB(255, 255, 255);
const QString WELCOME_CAPTION = QStringLiteral("Welcome to Tessaline");
const QString MAIL_SUBJECT = QStringLiteral("?Subject=Tessaline 1.0");

LOGFONT TitleFont()
{
    LOGFONT lf;
    lf.lfHeight = 24;
    lf.lfWidth = 18;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = true;
    lf.lfFaceName = "Arial";
    return lf;
}

struct SCreditLine {
    int nIndex;
    int nStyle;
    QString strText;
};

}  // namespace

CAboutBox::CAboutBox()
    : CDialog(IDD_ABOUTBOX)
{}

CAboutBox::CAboutBox(QWidget* pOwner, CAboutBox** ppWelcomeBox)
    : CDialog(IDD_ABOUTBOX)
    , m_bWelcome(true)
    , m_ppWelcomeBox(ppWelcomeBox)
{
    SetOwner(pOwner);
}

// The box goes with its owner.
void CAboutBox::SetOwner(QWidget* pOwner)
{
    if (pOwner == m_pOwner)
        return;
    if (m_pOwner != nullptr) {
        m_pOwner->disconnect(this);
        m_pOwner->removeEventFilter(this);
    }
    m_pOwner = pOwner;
    if (pOwner == nullptr)
        return;
    connect(pOwner, &QObject::destroyed, this, [this]() { delete this; });
    pOwner->installEventFilter(this);
}

bool CAboutBox::Create(QWidget* pOwner)
{
    SetOwner(pOwner);
    if (!CDialog::Create(nullptr))
        return false;
    return true;
}

void CAboutBox::OnShowWindow(bool bShow)
{
    if (bShow)
        KeepAboveOwner();
}

// Once the owner shows, the box is its transient window, which the window
// manager keeps above it (the owner's native window is not made earlier, so
// that the frame's saved placement is applied first). The welcome box shows
// before the main frame and the frame is mapped on top of it: the link is
// made after the frame is mapped (see eventFilter), made anew if it was
// there already, since a window manager ignores a link to a window it did
// not manage yet, and the box is raised.
void CAboutBox::KeepAboveOwner()
{
    if (m_pOwner == nullptr || windowHandle() == nullptr)
        return;
    QWidget* pOwnerTop = m_pOwner->window();
    if (pOwnerTop->windowHandle() == nullptr || !pOwnerTop->isVisible())
        return;
    windowHandle()->setTransientParent(nullptr);
    windowHandle()->setTransientParent(pOwnerTop->windowHandle());
    if (isVisible())
        raise();
}

// Queued, so that it runs after the owner's window has been mapped.
bool CAboutBox::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pOwner && pEvent->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &CAboutBox::KeepAboveOwner, Qt::QueuedConnection);
    return CDialog::eventFilter(pWatched, pEvent);
}

// Whichever way the welcome box goes - its own timer, or with the window
// that owns it - the application's pointer never outlives it.
CAboutBox::~CAboutBox()
{
    ReleaseWelcomePointer();
}

void CAboutBox::ReleaseWelcomePointer()
{
    if (m_ppWelcomeBox != nullptr && *m_ppWelcomeBox == this)
        *m_ppWelcomeBox = nullptr;
}

void CAboutBox::DoDataExchange()
{
    DDX_Control(this, IDC_CREDITS, m_Credits);
    DDX_Control(this, IDC_WEB_LINK, m_WebLink);
    DDX_Control(this, IDC_MAIL_LINK, m_MailLink);
}

bool CAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    const SMakerInfo info = ReadMakerInfo();
    SetDlgItemText(IDC_WEB_LINK, info.strWebAddress);
    SetDlgItemText(IDC_MAIL_LINK, info.strEMail);
    SetDlgItemText(IDC_COPYRIGHT, info.strCopyright);
    DoDataExchange();
    // The raised frame (1048) sits behind the credits it frames.
    m_Credits.raise();

    m_MailLink.SetTarget(QStringLiteral("mailto:") + info.strEMail + MAIL_SUBJECT);
    m_WebLink.SetTarget(info.strWebAddress);
    m_nWelcomeTimer = 0;
    m_nElapsed = 0;
    FillCredits(info);
    if (m_bWelcome) {
        setWindowTitle(WELCOME_CAPTION);
        m_nWelcomeTimer = startTimer(WELCOME_TIMER_MS);
        if (QWidget* pOk = GetDlgItem(IDOK))
            pOk->hide();
    }
    return true;
}

void CAboutBox::FillCredits(const SMakerInfo& info)
{
    const SCreditLine lines[] = {
        {0, 0, QStringLiteral("Tessaline for Windows")},
        {1, 3, QStringLiteral("Version 1.0")},
        {2, 3, info.strCopyright},
        {3, 3, QStringLiteral("Orvik Software")},
        {5, 3, QString()},
        {6, 3, QStringLiteral("EMail: ") + info.strEMail},
        {7, 3, QString()},
        {8, 1, QStringLiteral("Credits")},
        {9, 3, QString()},
        {10, 2, QStringLiteral("Graphics Classes")},
        {11, 3, info.chart.strAuthor},
        {12, 3, info.chart.strWebPage},
        {13, 3, QString()},
        {14, 2, QStringLiteral("Hyper-Link Box")},
        {15, 3, info.link.strAuthor},
        {16, 3, info.link.strWebPage},
        {17, 3, QString()},
        {18, 2, QStringLiteral("Scrolling Credits Box (Modified)")},
        {19, 3, info.scroller.strAuthor},
        {20, 3, info.scroller.strWebPage},
        {21, 3, QString()},
    };
    for (const SCreditLine& line : lines)
        m_Credits.SetLine(line.nIndex, line.strText, line.nStyle);
}

void CAboutBox::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    CDrawContext dc(painter, CRect::FromQRect(pEvent->rect()));
    OnEraseBkgnd(dc);
}

bool CAboutBox::OnEraseBkgnd(CDrawContext& dc)
{
    CBitmap logo;
    CBitmap tile;
    CMemoryDrawContext dcMem;
    if (!LoadResourceBitmap(logo, IDB_LOGO) || !LoadResourceBitmap(tile, IDB_STONE_TILE)
        || !dcMem.CreateCompatibleDC(dc))
        return false;
    const CSize tileSize = tile.GetSize();
    const CSize logoSize = logo.GetSize();
    const int nColumns = width() / tileSize.cx + 1;
    const int nRows = height() / tileSize.cy + 1;
    dcMem.SelectObject(&tile);
    for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
        for (int nRow = 0; nRow < nRows; ++nRow)
            dc.StretchBlt(nColumn * tileSize.cx, nRow * tileSize.cy, tileSize.cx, tileSize.cy, dcMem, 0, 0, tileSize.cx,
                          tileSize.cy);
    }
    dcMem.SelectObject(&logo);
    dc.StretchBlt(LOGO_X, LOGO_Y, logoSize.cx, logoSize.cy, dcMem, 0, 0, logoSize.cx, logoSize.cy);
    dcMem.SelectObject(nullptr);
    return true;
}

// The title and the caption labels; the credits draw themselves.
void CAboutBox::OnDrawItem(int nIdCtl, SDrawItem& item)
{
    if (nIdCtl == IDC_TITLE)
        DrawTitle(item);
    else if (nIdCtl != IDC_CREDITS)
        DrawCaption(item);
}

// Green bold italic text on a raised button face.
void CAboutBox::DrawTitle(SDrawItem& item)
{
    CDrawContext& dc = *item.pDC;
    CFont font;
    dc.DrawFrameControl(item.rcItem, DFC_BUTTON, DFCS_BUTTONPUSH);
    dc.SetTextColor(TITLE_COLOR);
    if (!font.CreateFontIndirect(TitleFont()))
        return;
    const CFont fontOld = dc.SelectObject(font);
    CRect rc = item.rcItem;
    dc.DrawText(GetDlgItemText(IDC_TITLE), rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(fontOld);
}

// White text on a row of stone tiles along the top of the label.
void CAboutBox::DrawCaption(SDrawItem& item)
{
    CDrawContext& dc = *item.pDC;
    const QString strText = GetDlgItemText(item.nCtlId);
    CMemoryDrawContext dcMem;
    CBitmap tile;
    if (!dcMem.CreateCompatibleDC(dc) || !LoadResourceBitmap(tile, IDB_STONE_TILE))
        return;
    const CSize tileSize = tile.GetSize();
    dcMem.SelectObject(&tile);
    const int nTiles = item.rcItem.Width() / tileSize.cx + 1;
    for (int i = 0; i < nTiles; ++i)
        dc.BitBlt(i * tileSize.cx, 0, tileSize.cx, tileSize.cy, dcMem, 0, 0);
    dcMem.SelectObject(nullptr);
    dc.SetTextColor(CAPTION_COLOR);
    dc.SetBkMode(TRANSPARENT);
    CRect rc = item.rcItem;
    dc.DrawText(strText, rc, DT_VCENTER | DT_WORDBREAK);
}

void CAboutBox::timerEvent(QTimerEvent* pEvent)
{
    if (m_nWelcomeTimer != 0 && pEvent->timerId() == m_nWelcomeTimer)
        OnTimer();
    CDialog::timerEvent(pEvent);
}

void CAboutBox::OnTimer()
{
    m_nElapsed += WELCOME_TIMER_MS;
    if (m_nElapsed > WELCOME_MS)
        DestroyWindow();
}

// The welcome box's end: the window goes, then the object, which clears the
// application's pointer. The object is deleted once the event that ended it
// has returned.
void CAboutBox::DestroyWindow()
{
    if (m_nWelcomeTimer != 0)
        killTimer(m_nWelcomeTimer);
    m_nWelcomeTimer = 0;
    hide();
    ReleaseWelcomePointer();
    deleteLater();
}

void CAboutBox::OnOK()
{
    if (m_bWelcome)
        DestroyWindow();
    else
        CDialog::OnOK();
}

void CAboutBox::OnCancel()
{
    if (m_bWelcome)
        DestroyWindow();
    else
        CDialog::OnCancel();
}
