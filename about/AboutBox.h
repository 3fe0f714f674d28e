// CAboutBox: the About box (modal, closed with OK) and, in its timed mode,
// the welcome box that shows for five seconds at start-up (modeless, no OK,
// caption "Welcome to Tessaline"). Both show the title, version, copyright,
// the maker's web and e-mail links, the rolling credits and the logo on a
// stone background.
#pragma once

#include "about/CreditsScroller.h"
#include "about/LinkLabel.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/OwnerDrawButton.h"

#include <QPointer>

struct SMakerInfo;

class CAboutBox : public CDialog, public IDrawItemOwner {
    Q_OBJECT
public:
    // The credit lines, as the box fills its scroller.
    static constexpr int CREDIT_LINES = 22;
    // The welcome box goes on the tick that takes it past this many ms.
    static constexpr int WELCOME_MS = 5000;
    // Where the logo is drawn, in pixels from the client's top left.
    static constexpr int LOGO_X = 25;
    static constexpr int LOGO_Y = 100;

    // The About box.
    CAboutBox();
    // The welcome box, owned by the window pOwner and by *ppWelcomeBox: the
    // box deletes itself when it goes, or when pOwner is destroyed, and then,
    // if *ppWelcomeBox still points to it, clears that pointer. No one else
    // deletes it.
    CAboutBox(QWidget* pOwner, CAboutBox** ppWelcomeBox);
    ~CAboutBox() override;

    // The modeless box, owned by pOwner. The owner is usually still hidden
    // (the main frame while it is created): the box is a window of its own
    // until the owner shows, and is kept above the owner from then on. So
    // the owner's native window is not made before the owner is placed.
    bool Create(QWidget* pOwner);

    bool IsWelcome() const { return m_bWelcome; }
    int GetWelcomeTimerId() const { return m_nWelcomeTimer; }
    int GetElapsed() const { return m_nElapsed; }
    CCreditsScroller& GetCredits() { return m_Credits; }
    CLinkLabel& GetWebLink() { return m_WebLink; }
    CLinkLabel& GetMailLink() { return m_MailLink; }

    // The stone tiles from the client's origin, one column and one row more
    // than fit whole, then the logo; false (nothing drawn) without bitmaps.
    bool OnEraseBkgnd(CDrawContext& dc);
    void OnDrawItem(int nIdCtl, SDrawItem& item) override;

protected:
    bool OnInitDialog() override;
    // Escape (or OK, were it pressed) ends the welcome box for good, as its
    // timer does; in the About box they end the modal loop.
    void OnOK() override;
    void OnCancel() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void OnShowWindow(bool bShow) override;

private:
    void DoDataExchange();
    void FillCredits(const SMakerInfo& info);
    void DrawTitle(SDrawItem& item);
    void DrawCaption(SDrawItem& item);
    void OnTimer();
    void DestroyWindow();
    void ReleaseWelcomePointer();
    void SetOwner(QWidget* pOwner);
    void KeepAboveOwner();

    CCreditsScroller m_Credits;
    CLinkLabel m_WebLink;
    CLinkLabel m_MailLink;
    bool m_bWelcome = false;
    int m_nWelcomeTimer = 0;
    int m_nElapsed = 0;
    CAboutBox** m_ppWelcomeBox = nullptr;
    QPointer<QWidget> m_pOwner;
};
