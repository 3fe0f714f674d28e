#include "platform/shell/WindowPlacement.h"

#include "platform/shell/ShowWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

QRect SWindowPlacement::NormalRect() const
{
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
    const QRect normal = pWnd->normalGeometry().isValid() ? pWnd->normalGeometry() : pWnd->geometry();
    wp.nLeft = normal.left();
    wp.nTop = normal.top();
    wp.nRight = normal.left() + normal.width();
    wp.nBottom = normal.top() + normal.height();
    return wp;
}

namespace {

// How far apart two rectangles are: 0 when they touch or overlap.
int DistanceBetween(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx + dy;
}

QList<QRect> ScreenWorkAreas()
{
    QList<QRect> areas;
    for (const QScreen* pScreen : QGuiApplication::screens())
        areas.append(pScreen->availableGeometry());
    return areas;
}

// The screen a rectangle lands on: the one it covers most, else the nearest.
QRect LandingScreen(const QRect& rc, const QList<QRect>& screens)
{
    const auto area = [&rc](const QRect& screen) {
        const QRect overlap = screen.intersected(rc);
        return qint64(overlap.width()) * overlap.height();
    };
    const QRect most = *std::max_element(screens.begin(), screens.end(),
                                         [&area](const QRect& a, const QRect& b) { return area(a) < area(b); });
    if (area(most) > 0)
        return most;
    return *std::min_element(screens.begin(), screens.end(), [&rc](const QRect& a, const QRect& b) {
        return DistanceBetween(rc, a) < DistanceBetween(rc, b);
    });
}

}  // namespace

QRect PullOntoNearestScreen(const QRect& rc, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return rc;
    const QRect screen = LandingScreen(rc, screens);
    QRect pulled(rc.topLeft(), rc.size().boundedTo(screen.size()));
    // A window the user left partly off its screen stays so; one that had
    // to shrink, or whose corner is off the screen, is moved wholly onto it.
    if (pulled.size() == rc.size() && screen.contains(rc.topLeft()))
        return rc;
    pulled.moveLeft(std::clamp(pulled.left(), screen.left(), screen.right() + 1 - pulled.width()));
    pulled.moveTop(std::clamp(pulled.top(), screen.top(), screen.bottom() + 1 - pulled.height()));
    return pulled;
}

void SetWindowPlacement(QWidget* pWnd, const SWindowPlacement& wp)
{
    const QRect normal = wp.NormalRect();
    if (normal.isValid())
        pWnd->setGeometry(PullOntoNearestScreen(normal, ScreenWorkAreas()));
}
