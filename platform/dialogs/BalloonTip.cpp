#include "platform/dialogs/BalloonTip.h"

#include <QEvent>

namespace {

const char* const BALLOON_NAME = "balloonTip";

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
    pTip->adjustSize();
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

// Just below the control, a little in from its left edge.
void CBalloonTip::Place()
{
    const QPoint at = m_pAnchor->mapToGlobal(QPoint(m_pAnchor->width() / 4, m_pAnchor->height()));
    move(at);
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
