// Takes a graph page's chart out of the program: its context menu offers
// "Copy Picture" and "Save Picture..." (PNG, or SVG by the file's suffix),
// both drawn by the page's own paint at the size the chart has on screen,
// zoomed and scaled as shown; then "Reset Zoom" and "Logarithmic Scale".
#pragma once

#include <QImage>
#include <QObject>

class CGraphPage;
class QAction;
class QIODevice;

class CChartPicture : public QObject {
    Q_OBJECT
public:
    // Gives page its context menu; the object is a child of the page.
    static CChartPicture* Install(CGraphPage& page);

    // The chart at its size on screen.
    QImage Picture() const;
    // Whether the page shows a chart now (nothing is drawn before a
    // computation or for values it cannot chart).
    bool HasChart() const;
    // Writes the chart to strPath, as SVG when the name ends in ".svg",
    // else as PNG; a failure is reported to the user. True when written.
    bool SavePicture(const QString& strPath);
    // The name offered for the file: the chart's title.
    QString PictureFileName() const;

    void OnCopyPicture();
    void OnSavePicture();

    void OnResetZoom();
    void OnLogScale(bool bLog);

    QAction* m_pCopyAction = nullptr;
    QAction* m_pSaveAction = nullptr;
    QAction* m_pResetZoomAction = nullptr;
    QAction* m_pLogScaleAction = nullptr;  // checked while the scale is on

private:
    explicit CChartPicture(CGraphPage& page);
    void OnContextMenu(const QPoint& pt);
    bool WritePng(QIODevice& device) const;
    bool WriteSvg(QIODevice& device) const;

    CGraphPage& m_Page;
};
