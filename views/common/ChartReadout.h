// The readout of a graph page: the point nearest the mouse pointer is
// marked, and its exact step and value (or start number and length or
// maximum) shown in a tooltip and in the status bar; Left and Right move
// the mark from point to point while the chart has the focus.
#pragma once

#include <QObject>

#include <cstdint>

class CGraphPage;
class QPoint;

class CChartReadout : public QObject {
    Q_OBJECT
public:
    // Gives page its readout; the object is a child of the page.
    static CChartReadout* Install(CGraphPage& page);

    // Marks the point nearest pt (page coordinates) and shows its text.
    void OnMouseMove(const QPoint& pt);
    // Moves the mark nStep points on, within the points shown; the first
    // shown point when none is marked.
    void OnStep(int nStep);
    // The mark, tooltip and status text go.
    void OnLeave();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit CChartReadout(CGraphPage& page);
    void Show(std::int64_t i, const QPoint& ptTip);
    void ShowStatus(const QString& strText);

    CGraphPage& m_Page;
};
