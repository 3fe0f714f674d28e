/*
 * Saves and restores a widget's placement as a ten-field record, also written to and read from
 * comma-separated text. Right and bottom edges are one past the last pixel, and restoring applies
 * only the normal rectangle.
 */
#include "platform/WindowPlacement.h"

#include "platform/ShowWindow.h"

#include <QStringList>
#include <QWidget>

#include <array>

QRect SWindowPlacement::NormalRect() const
{
    // Width and height are the edge differences, so a saved left 10 and right 110 give width 100
    // again.
    return QRect(QPoint(nLeft, nTop), QSize(nRight - nLeft, nBottom - nTop));
}

QString FormatPlacement(const SWindowPlacement& wp)
{
    return QString::asprintf("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", wp.nFlags, wp.nShowCmd, wp.xMinPosition, wp.yMinPosition,
                             wp.xMaxPosition, wp.yMaxPosition, wp.nLeft, wp.nTop, wp.nRight, wp.nBottom);
}

bool ParsePlacement(const QString& text, SWindowPlacement& wp)
{
    const QStringList fields = text.split(QLatin1Char(','));
    // Any other field count, or any field that is not an integer, leaves wp untouched.
    if (fields.size() != 10)
        return false;
    std::array<int, 10> values{};
    for (int i = 0; i < 10; ++i) {
        bool bOk = false;
        values[i] = fields[i].trimmed().toInt(&bOk);
        if (!bOk)
            return false;
    }
    wp = SWindowPlacement{unsigned(values[0]), unsigned(values[1]), values[2], values[3], values[4],
                          values[5],           values[6],           values[7], values[8], values[9]};
    return true;
}

SWindowPlacement GetWindowPlacement(const QWidget* pWnd)
{
    SWindowPlacement wp;
    // Qt keeps the maximized state under the minimized one; a minimized
    // window is not maximized at this moment, so it saves 0.
    wp.nFlags = pWnd->isMaximized() && !pWnd->isMinimized() ? WPF_RESTORETOMAXIMIZED : 0;
    wp.nShowCmd = unsigned(CurrentShowState(pWnd));
    // When normalGeometry is not valid, the current geometry is saved instead.
    const QRect normal = pWnd->normalGeometry().isValid() ? pWnd->normalGeometry() : pWnd->geometry();
    wp.nLeft = normal.left();
    wp.nTop = normal.top();
    wp.nRight = normal.left() + normal.width();
    wp.nBottom = normal.top() + normal.height();
    return wp;
}

void SetWindowPlacement(QWidget* pWnd, const SWindowPlacement& wp)
{
    const QRect normal = wp.NormalRect();
    // An empty or inverted rectangle leaves the geometry as it is.
    if (normal.isValid())
        pWnd->setGeometry(normal);
}
