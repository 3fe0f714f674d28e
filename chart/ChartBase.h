// CChartBase: the layout and the drawing of a chart's frame - background,
// titles, plot frame, scales with ticks and values, grid and legend - around
// a value range that derived charts define. The owner draws its own series
// into m_hDC between BeginDraw and EndDraw.
//
// Each paint: SetRect, BeginDraw, SetRange, SetRatio, SetRect again (so the
// new range reaches the scales), titles, DrawAxes, DrawGrid, the series,
// EndDraw. DrawChartFrame does the common middle part.
#pragma once

#include "platform/DrawContext.h"
#include "platform/MemoryDrawContext.h"

#include <QString>
#include <memory>

class CChartBase {
public:
    CChartBase();
    CChartBase(const CChartBase&) = delete;
    CChartBase& operator=(const CChartBase&) = delete;

    virtual bool SetRange(double dXMin, double dYMin, double dXMax, double dYMax) = 0;
    virtual void DrawXTicks();
    virtual void DrawYTicks();
    virtual void DrawGrid();
    virtual void DrawLegend(COLORREF crColor, int nRow, const QString& strText);

    void SetRatio(double dXMinRatio, double dYMinRatio, double dXMaxRatio, double dYMaxRatio);
    // Lays the chart out in rcClient with the range current at this call.
    void SetRect(const CRect& rcClient);

    // Bracket every drawing pass. Off-screen (m_bMemDraw), the picture of
    // the target's clip box is built in memory and copied in one piece by
    // EndDraw; without the memory for it, drawing goes to the target.
    void BeginDraw(CDrawContext& dcTarget);
    void EndDraw(CDrawContext& dcTarget);

    void DrawTitle(const QString& strText, bool bAtBottom);
    void DrawXTitle(const QString& strText, bool bAtBottom);
    void DrawYTitle(const QString& strText, bool bOnRight);
    void DrawBorder(COLORREF crColor, int nWidth);
    void DrawAxes();

    // Used inside the chart.
    void DrawAlignedText(int x, int y, double dAngle, const QString& strText);
    // A scale value as text; the value is narrowed to single precision first.
    static QString FormatValue(int nPrecision, double dValue);
    void DrawFrameRect(int nLeft, int nTop, int nRight, int nBottom);
    void DrawBackground();
    void DrawAxisLabels();
    void DrawRightTicks();

    bool m_bMemDraw = true;
    double m_dXScale = 0;  // value units per pixel
    double m_dYScale = 0;
    double m_dXMin = 0;  // values at the plot's left, bottom, right and top edges
    double m_dYMin = 0;
    double m_dXMax = 0;
    double m_dYMax = 0;
    double m_dXMinRatio = 0;  // axis rectangle as fractions of the client
    double m_dYMinRatio = 0;
    double m_dXMaxRatio = 1;
    double m_dYMaxRatio = 1;
    LOGFONT m_LogFont;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crGrid = RGB(192, 192, 192);
    COLORREF m_crAxis = RGB(0, 0, 0);
    COLORREF m_crLabel = RGB(0, 0, 255);
    COLORREF m_crTitle = RGB(255, 0, 0);
    CFont m_hFont;  // font of the text being drawn, deleted after use
    int m_nMinDim = 0;  // smaller of plot width and height
    int m_nHAlign = 0;  // DrawAlignedText: 0 left / top, 1 centre, 2 right / bottom
    int m_nVAlign = 0;
    int m_nXPrecision = 0;
    int m_nYPrecision = 0;
    bool m_bLegend = true;
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightMargin = 0;
    int m_nBottomMargin = 0;
    CRect m_rcAxis;
    CRect m_rcClip;
    CRect m_rcClient;
    CDrawContext* m_hDC;  // a context that draws nothing outside a pass
    CPoint m_ptLast;
    std::unique_ptr<CBitmap> m_hBitmap;  // off-screen picture, during a pass
    CBitmap* m_hOldBitmap = nullptr;
    std::unique_ptr<CMemoryDrawContext> m_pMemDC;  // off-screen context, during a pass
    int m_nPlotLeft = 0;
    int m_nPlotRight = 0;
    int m_nPlotTop = 0;
    int m_nPlotBottom = 0;
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    int m_nXTicks = 50;
    int m_nYTicks = 50;
    int m_nXGrid = 10;
    int m_nYGrid = 10;

protected:
    ~CChartBase();

    // Truncates toward zero into the range of usable coordinates; NaN gives 0.
    static int TruncPixel(double dValue);
    // Position of step i of n along a side starting at nStart, nLength long.
    static int StepPosition(int nStart, int nLength, int i, int n);

private:
    enum ETextKind { TITLE_TEXT, AXIS_TITLE_TEXT, VALUE_TEXT };
    bool CreateTextFont(ETextKind nKind, int nEscapement);
    int TitleY(bool bAtBottom) const;
    void DrawTitleText(const QString& strText, bool bAtBottom, bool bShadow);
    void DrawValueScale(int nEdge, int nMargin, int nDirection);
    bool BeginMemoryDraw(CDrawContext& dcTarget);
    void ReleaseMemoryDraw();

    CDrawContext m_dcNone;
};
