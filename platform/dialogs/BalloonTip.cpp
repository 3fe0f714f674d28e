#include "platform/dialogs/BalloonTip.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

const char* const BALLOON_NAME = "balloonTip";

// The widest a balloon grows, in average characters: a longer note wraps, so
// the balloon finds room beside an edit in a small dialog.
constexpr int MAX_LINE_CHARS = 32;

}  // namespace

CBalloonTip::CBalloonTip(QWidget* pAnchor)
    : QLabel(pAnchor, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_pAnchor(pAnchor)
{
    setObjectName(QString::fromLatin1(BALLOON_NAME));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(6);
    setWordWrap(true);
    setMaximumWidth(fontMetrics().averageCharWidth() * MAX_LINE_CHARS + 2 * margin());
    m_Timeout.setSingleShot(true);
    m_Timeout.setInterval(TIMEOUT_MS);
    connect(&m_Timeout, &QTimer::timeout, this, &QWidget::hide);
    pAnchor->installEventFilter(this);
}

CBalloonTip* CBalloonTip::Of(const QWidget* pAnchor)
{
    return pAnchor->findChild<CBalloonTip*>(QString::fromLatin1(BALLOON_NAME), Qt::FindDirectChildrenOnly);
}

CBalloonTip* CBalloonTip::Show(QWidget* pAnchor, const QString& text)
{
    CBalloonTip* pTip = Of(pAnchor);
    if (pTip == nullptr)
        pTip = new CBalloonTip(pAnchor);
    pTip->setText(text);
    pTip->FitToText();
    pTip->Place();
    pTip->show();
    pTip->m_Timeout.start();
    return pTip;
}

void CBalloonTip::Hide(QWidget* pAnchor)
{
    if (CBalloonTip* pTip = Of(pAnchor))
        pTip->hide();
}

// One line as wide as the text, or lines wrapped at the widest a balloon
// grows.
void CBalloonTip::FitToText()
{
    const int nOneLine = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth());
    const int nWidth = std::min(nOneLine, maximumWidth());
    resize(nWidth, heightForWidth(nWidth));
}

// Where the balloon may go, touching the control, in order of preference:
// below it (a little in from its left edge, then flush with its right edge),
// to its right, above it (the same two ways), to its left. Beside the
// control the balloon's top is level with the control's, so it reaches down
// into the window rather than up over its title bar. Global coordinates.
QList<QRect> CBalloonTip::Places() const
{
    const QRect rcAnchor(m_pAnchor->mapToGlobal(QPoint(0, 0)), m_pAnchor->size());
    const int nInset = rcAnchor.left() + rcAnchor.width() / 4;
    const int nFlushRight = rcAnchor.right() + 1 - width();
    const int nBelow = rcAnchor.bottom() + 1;
    const int nAbove = rcAnchor.top() - height();
    return {QRect(QPoint(nInset, nBelow), size()),
            QRect(QPoint(nFlushRight, nBelow), size()),
            QRect(QPoint(rcAnchor.right() + 1, rcAnchor.top()), size()),
            QRect(QPoint(nInset, nAbove), size()),
            QRect(QPoint(nFlushRight, nAbove), size()),
            QRect(QPoint(rcAnchor.left() - width(), rcAnchor.top()), size())};
}

// What the balloon must not hide: the other controls of the window that
// take the keyboard (buttons only, when bButtonsOnly), and the window's
// title bar with its buttons. Global coordinates.
QList<QRect> CBalloonTip::TakenRects(bool bButtonsOnly) const
{
    QWidget* pWindow = m_pAnchor->window();
    QList<QRect> taken;
    for (const QWidget* pControl : pWindow->findChildren<QWidget*>()) {
        if (pControl == m_pAnchor || pControl->isWindow() || !pControl->isVisibleTo(pWindow)
            || !(pControl->focusPolicy() & Qt::TabFocus))
            continue;
        if (!bButtonsOnly || qobject_cast<const QAbstractButton*>(pControl) != nullptr)
            taken.append(QRect(pControl->mapToGlobal(QPoint(0, 0)), pControl->size()));
    }
    const QRect rcFrame = pWindow->frameGeometry();
    const QRect rcClient = pWindow->geometry();
    if (rcClient.top() > rcFrame.top())
        taken.append(QRect(rcFrame.left(), rcFrame.top(), rcFrame.width(), rcClient.top() - rcFrame.top()));
    return taken;
}

// The first place on the screen that hides none of the window's controls;
// else the first that hides no button, the other edits being the lesser
// loss; where every place hides a button, just below the control.
void CBalloonTip::Place()
{
    const QList<QRect> places = Places();
    const QScreen* pScreen = m_pAnchor->screen();
    const QRect rcScreen = pScreen != nullptr ? pScreen->availableGeometry() : QRect();
    for (const bool bButtonsOnly : {false, true}) {
        const QList<QRect> taken = TakenRects(bButtonsOnly);
        for (const QRect& rc : places) {
            const bool bOnScreen = rcScreen.isNull() || rcScreen.contains(rc);
            if (bOnScreen
                && std::none_of(taken.begin(), taken.end(), [&rc](const QRect& r) { return r.intersects(rc); })) {
                move(rc.topLeft());
                return;
            }
        }
    }
    move(places.front().topLeft());
}

bool CBalloonTip::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pAnchor) {
        switch (pEvent->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(pWatched, pEvent);
}
