// The zoom of a graph page: a rectangle dragged over the chart with the
// left button (a rubber band while dragging) zooms into the start numbers
// or steps and the values it covers; Escape or a double click returns to
// the whole picture.
#pragma once

#include <QObject>
#include <QPoint>

class CGraphPage;
class QRubberBand;

class CChartZoomDrag : public QObject {
    Q_OBJECT
public:
    // Gives page its zoom; the object is a child of the page.
    static CChartZoomDrag* Install(CGraphPage& page);

    void OnPress(const QPoint& pt);
    void OnDrag(const QPoint& pt);
    void OnRelease(const QPoint& pt);
    // Ends a drag without zooming, else shows the whole picture.
    void OnEscape();

    bool IsDragging() const { return m_bDragging; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit CChartZoomDrag(CGraphPage& page);

    CGraphPage& m_Page;
    QRubberBand* m_pBand = nullptr;
    QPoint m_ptFrom;
    bool m_bDragging = false;
};
