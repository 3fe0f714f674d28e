/*
 * Supplies the two high-values texts and shows the message box at most once per computation,
 * remembering the last serial it warned about.
 */
#include "views/common/HighValuesWarning.h"

#include "platform/shell/MessageBox.h"

#include <QTimer>
#include <QWidget>

QString CHighValuesWarning::Text()
{
    return QStringLiteral("The graph object is not able to show such High Values ...");
}

QString CHighValuesWarning::NoteText()
{
    return QStringLiteral("No chart: the values reach 10^18 or more.");
}

void CHighValuesWarning::WarnOnce(QWidget* pPage, unsigned nSerial)
{
    if (m_bWarned && m_nWarnedSerial == nSerial)
        return;
    m_bWarned = true;
    m_nWarnedSerial = nSerial;
    // A zero-delay timer opens the box from the event loop after the current paint returns; with
    // the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, pPage, [pPage]() { AfxMessageBox(Text(), EMessageIcon::Exclamation, pPage); });
}
