/*
 * Shows a link as a label whose colour follows its state, and opens the link's target on a click.
 * PreSubclassWindow sets up the font, size, cursor and tooltip; before it runs, SetTarget only
 * stores the target. Enter, leave and focus-out events turn hover on and off, and each change
 * repaints through the palette. A press and release of the left button inside the label calls the
 * opener. A result above 32 marks the link visited; any other result beeps and shows a message for
 * its code.
 */
#include "about/LinkLabel.h"

#include "platform/shell/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

namespace {

COLORREF ToColorRef(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

}  // namespace

// The hover colour is the system's button highlight, read once.
CLinkLabel::CLinkLabel(QWidget* pParent)
    : QLabel(pParent)
    , m_crHover(ToColorRef(QApplication::palette().color(QPalette::Light)))
    , m_pOpener(std::make_unique<CLinkOpener>())
{
    setTextFormat(Qt::PlainText);
}

CLinkLabel::~CLinkLabel() = default;

void CLinkLabel::PreSubclassWindow()
{
    // The target and the text fill each other; for example, an empty text with a stored target
    // shows the target.
    if (m_strTarget.isEmpty())
        m_strTarget = text();
    if (text().isEmpty())
        setText(m_strTarget);
    QFont font = this->font();
    // The underlined font is set before the size is fitted, so the measured text size includes it.
    font.setUnderline(m_bUnderline);
    setFont(font);
    m_bSetUp = true;
    FitToText();
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_strTarget);
    ApplyColor();
}

void CLinkLabel::SetTarget(const QString& strTarget)
{
    m_strTarget = strTarget;
    if (!m_bSetUp)
        return;
    FitToText();
    setToolTip(m_strTarget);
}

void CLinkLabel::MarkVisited(bool bVisited)
{
    m_bVisited = bVisited;
    ApplyColor();
}

COLORREF CLinkLabel::TextColor() const
{
    if (m_bHover)
        return m_crHover;
    return m_bVisited ? m_crVisited : m_crLink;
}

// The text shows in the state's colour on whatever the dialog painted below.
void CLinkLabel::ApplyColor()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ToQColor(TextColor()));
    setPalette(palette);
    // Without auto-fill the label paints no background of its own, and the dialog's stone tiles
    // show through.
    setAutoFillBackground(false);
    update();
}

// The control takes the size of its text, keeping its alignment's edge.
void CLinkLabel::FitToText()
{
    if (!m_bFitToText)
        return;
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(this->text()), metrics.height());
    QRect rc = geometry();
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter)
        rc.adjust(0, (rc.height() - text.height()) / 2, 0, -((rc.height() - text.height()) / 2));
    else
        rc.setHeight(text.height());
    if (align & Qt::AlignHCenter) {
        // Example: a width of 200 and a text width of 120 shrink each side by 40.
        const int nShrink = (rc.width() - text.width()) / 2;
        rc.adjust(nShrink, 0, -nShrink, 0);
    } else if (align & Qt::AlignRight) {
        // A right-aligned label keeps its right edge and moves its left edge.
        rc.setLeft(rc.right() + 1 - text.width());
    } else {
        rc.setWidth(text.width());
    }
    setGeometry(rc);
}

int CLinkLabel::OpenTarget(const QString& strTarget) const
{
    return m_pOpener->OpenTarget(strTarget);
}

void CLinkLabel::ShowOpenError(int nCode) const
{
    AfxMessageBox(OpenFailureMessage(nCode, m_strTarget), EMessageIcon::Exclamation);
}

void CLinkLabel::OnLabelClicked()
{
    // Hover is cleared first, so after the click the colour shows the result instead of the hover
    // colour.
    SetHover(false);
    const int nResult = OpenTarget(m_strTarget);
    // The flag is set on failure too, so a link that was visited before returns to the unvisited
    // colour.
    m_bVisited = nResult > 32;
    if (m_bVisited) {
        MarkVisited(true);
        return;
    }
    ApplyColor();
    MessageBeep();
    ShowOpenError(nResult);
}

void CLinkLabel::SetHover(bool bHover)
{
    // Repeated enter events do not repaint.
    if (m_bHover == bHover)
        return;
    m_bHover = bHover;
    ApplyColor();
}

void CLinkLabel::mousePressEvent(QMouseEvent* pEvent)
{
    // Any other button resets the flag, so a right press followed by a left release is not a
    // click.
    m_bPressed = pEvent->button() == Qt::LeftButton;
    QLabel::mousePressEvent(pEvent);
}

// A click is a press and a release of the left button over the label.
void CLinkLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QLabel::mouseReleaseEvent(pEvent);
    const bool bClick
        = m_bPressed && pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint());
    m_bPressed = false;
    if (bClick)
        OnLabelClicked();
}

void CLinkLabel::enterEvent(QEnterEvent* pEvent)
{
    QLabel::enterEvent(pEvent);
    SetHover(true);
}

void CLinkLabel::leaveEvent(QEvent* pEvent)
{
    QLabel::leaveEvent(pEvent);
    SetHover(false);
}

void CLinkLabel::focusOutEvent(QFocusEvent* pEvent)
{
    QLabel::focusOutEvent(pEvent);
    SetHover(false);
}
