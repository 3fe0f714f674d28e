#include "app/CascadePosition.h"

#include <algorithm>

namespace {

// Every place a window of size fits in the area, in the order the cascade
// visits them: down the diagonal from the top edge, then the next diagonal
// one step to the right.
QList<QPoint> CascadeCycle(QSize size, QSize area, int nStep)
{
    QList<QPoint> cycle;
    const int nRoomX = area.width() - size.width();
    const int nRoomY = area.height() - size.height();
    for (int x0 = 0; x0 <= nRoomX; x0 += nStep) {
        for (QPoint pt(x0, 0); pt.x() <= nRoomX && pt.y() <= nRoomY; pt += QPoint(nStep, nStep))
            cycle.append(pt);
    }
    return cycle;
}

}  // namespace

QPoint NextCascadePosition(std::optional<QPoint> last, const QList<QPoint>& taken, QSize size, QSize area, int nStep)
{
    const QList<QPoint> cycle = CascadeCycle(size, area, std::max(nStep, 1));
    if (cycle.isEmpty())
        return QPoint(0, 0);  // bigger than the area: its top-left corner
    const qsizetype nLast = last ? cycle.indexOf(*last) : -1;
    for (qsizetype i = 1; i <= cycle.size(); ++i) {
        const QPoint pt = cycle[(nLast + i) % cycle.size()];
        if (!taken.contains(pt))
            return pt;
    }
    return cycle[(nLast + 1) % cycle.size()];
}
