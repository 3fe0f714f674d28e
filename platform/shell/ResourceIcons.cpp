// Simple flat icons, drawn rather than stored so they stay sharp at any size:
// a coloured rounded tile with a white motif taken from the subject of each
// window (a sequence's zig-zag, the bars of many sequences, rising records).
#include "platform/shell/ResourceIcons.h"

#include "res/resource.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

enum class EMotif { Descent, Line, Bars, Records };

struct SIconDesign {
    int nId;
    QRgb crTile;
    EMotif eMotif;
};

// The designs by resource number; PaintIcon and AfxLoadIcon look numbers up here, and a number not
// listed draws nothing.
constexpr std::array DESIGNS{
    SIconDesign{IDR_MAINFRAME, qRgb(0x1f, 0x4e, 0x8c), EMotif::Descent},
    SIconDesign{IDR_SINGLE_TYPE, qRgb(0x1b, 0x7f, 0x79), EMotif::Line},
    SIconDesign{IDR_PATH_TYPE, qRgb(0xc2, 0x6a, 0x12), EMotif::Bars},
    SIconDesign{IDR_MAXIMA_TYPE, qRgb(0x9c, 0x24, 0x3a), EMotif::Records},
};

constexpr QRgb ACCENT = qRgb(0xff, 0xc8, 0x3d);

// The values of a sequence scaled into the unit square (x right, y down).
QPolygonF SequenceShape(std::initializer_list<int> values, int nMax)
{
    QPolygonF points;
    // Points are spread evenly from x 0 to x 1, so the list needs at least two values; nMax maps
    // to the top (y 0) and 0 to the bottom, so in the line motif 16 sits at y 0 and 8 at y 0.5.
    const double dStep = 1.0 / double(values.size() - 1);
    double x = 0.0;
    for (int n : values) {
        points << QPointF(x, 1.0 - double(n) / nMax);
        x += dStep;
    }
    return points;
}

void DrawMotif(QPainter& dc, EMotif eMotif, const QRectF& box)
{
    // Maps the unit square onto box, so each motif is drawn in 0..1 coordinates at every icon
    // size.
    QTransform unit;
    unit.translate(box.left(), box.top());
    unit.scale(box.width(), box.height());
    // About a tenth of the motif's width, never under one pixel: a 16-pixel icon has a box near 8
    // pixels wide and gets 1, a 64-pixel icon a box near 35 and about 3.2.
    const double dPen = std::max(1.0, box.width() / 11.0);
    dc.setPen(QPen(Qt::white, dPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dc.setBrush(Qt::NoBrush);
    switch (eMotif) {
    case EMotif::Descent: {
        const QPolygonF shape
            = unit.map(SequenceShape({7, 22, 11, 34, 17, 52, 26, 13, 40, 20, 10, 5, 16, 8, 4, 2, 1}, 52));
        dc.drawPolyline(shape);
        dc.setPen(Qt::NoPen);
        dc.setBrush(QColor(ACCENT));
        // The accent dot marks the last point, where the sequence ends at 1.
        dc.drawEllipse(shape.last(), dPen * 1.2, dPen * 1.2);
        break;
    }
    case EMotif::Line:
        dc.drawPolyline(unit.map(SequenceShape({3, 10, 5, 16, 8, 4, 2, 1}, 16)));
        break;
    case EMotif::Bars: {
        dc.setPen(Qt::NoPen);
        dc.setBrush(Qt::white);
        constexpr std::array LENGTHS{1, 2, 8, 3, 6, 9, 17, 4, 20};
        // Each bar takes a ninth of the width and fills 70% of its slot, leaving a gap; heights
        // are scaled so 20, the longest, reaches the top.
        const double dWidth = 1.0 / LENGTHS.size();
        for (size_t i = 0; i < LENGTHS.size(); ++i) {
            const double dHeight = LENGTHS[i] / 20.0;
            dc.drawRect(unit.mapRect(QRectF(i * dWidth, 1.0 - dHeight, dWidth * 0.7, dHeight)));
        }
        break;
    }
    case EMotif::Records: {
        QPolygonF stairs;
        stairs << QPointF(0, 1) << QPointF(0.25, 1) << QPointF(0.25, 0.7) << QPointF(0.5, 0.7) << QPointF(0.5, 0.4)
               << QPointF(0.75, 0.4) << QPointF(0.75, 0.1) << QPointF(1, 0.1);
        dc.drawPolyline(unit.map(stairs));
        dc.setPen(Qt::NoPen);
        dc.setBrush(QColor(ACCENT));
        // The dot sits on the top step, near its right end.
        dc.drawEllipse(unit.map(QPointF(0.88, 0.1)), dPen * 1.3, dPen * 1.3);
        break;
    }
    }
}

void PaintDesign(QPainter& dc, const SIconDesign& design, int nSize)
{
    dc.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased one-pixel border lies on pixel centres and stays
    // sharp.
    const QRectF tile(0.5, 0.5, nSize - 1.0, nSize - 1.0);
    dc.setPen(QPen(QColor(design.crTile).darker(140), 1.0));
    dc.setBrush(QColor(design.crTile));
    dc.drawRoundedRect(tile, nSize / 6.0, nSize / 6.0);
    // The motif keeps 22% of the icon clear inside the tile on each side: at 48 pixels about 10.6.
    const double dMargin = nSize * 0.22;
    DrawMotif(dc, design.eMotif, tile.adjusted(dMargin, dMargin, -dMargin, -dMargin));
}

QPixmap DrawIcon(const SIconDesign& design, int nSize)
{
    QPixmap pixmap(nSize, nSize);
    // Cleared to transparent first so the corners outside the rounded tile stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter dc(&pixmap);
    PaintDesign(dc, design, nSize);
    return pixmap;
}

}  // namespace

bool PaintIcon(QPainter& dc, int nId, int nSize)
{
    for (const SIconDesign& design : DESIGNS) {
        if (design.nId == nId) {
            PaintDesign(dc, design, nSize);
            return true;
        }
    }
    return false;
}

QIcon AfxLoadIcon(int nId)
{
    QIcon icon;
    for (const SIconDesign& design : DESIGNS) {
        if (design.nId != nId)
            continue;
        // Each size is drawn on its own, so QIcon can hand out a pixmap drawn at the size asked
        // for instead of scaling one.
        for (int nSize : {16, 24, 32, 48, 64})
            icon.addPixmap(DrawIcon(design, nSize));
    }
    return icon;
}
