// CCreditsScroller: up to 50 styled lines rolling slowly upwards inside the
// control, line after line, starting again from the first after the last.
// Each 20 ms tick moves the pixels already drawn up by one row and draws
// only the exposed bottom strip and the line that is entering; lines that
// have risen are never drawn again. The control keeps its picture in an
// image of its own, shifted by one row a tick, so whatever uncovers it shows
// the credits as they stand.
#pragma once

#include "platform/drawing/DrawContext.h"
#include "platform/drawing/MemoryDrawContext.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class CCreditsScroller : public QWidget {
    Q_OBJECT
public:
    static constexpr int MAX_LINES = 50;
    // Text styles 0 title, 1 heading, 2 sub-heading, 3 body; 4 a picture
    // line, whose text is the resource number of a bitmap.
    static constexpr int STYLE_COUNT = 4;
    static constexpr int STYLE_PICTURE = 4;
    // Ticks per line until a text line sets it to its font height.
    static constexpr int FIRST_LINE_SPACING = 20;

    explicit CCreditsScroller(QWidget* pParent = nullptr);
    ~CCreditsScroller() override;

    // Sets line nIndex (0 to 49; others are ignored) and raises the line
    // count to cover it. Lines between that were never set are empty.
    void SetLine(int nIndex, const QString& strText, int nStyle);

    int GetLineCount() const { return m_nLineCount; }
    const QString& GetCurrentLineText() const { return m_strCurrentLine; }
    int GetRisenPixels() const { return m_nRisenPixels; }
    bool IsPictureEntering() const { return m_bPictureActive; }
    // Qt's id of the running tick timer, 0 before the first paint and after
    // the scrolling stopped.
    int GetTimerId() const { return m_nTimerId; }
    // The picture the control shows.
    const QImage& GetArea() const { return m_imgArea; }
    // Records what each tick draws (tests).
    void SetDrawLog(CDrawLog* pLog) { m_pLog = pLog; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    struct SStyle {
        int nHeight = 0;
        COLORREF crColor = 0;
        bool bItalic = false;
        bool bUnderline = false;
    };

    void SetStyle(int nStyle, int nHeight, COLORREF crColor, bool bItalic, bool bUnderline);
    void OnFirstPaint();
    void OnTimer();
    void StartNextLine();
    void ScrollArea();
    void StopScrolling();
    // One drawing pass into the control's picture: the strip and the line.
    void DrawItem();
    void DrawItem(CDrawContext& dc);
    bool PreparePicture();
    void DrawPicture(CDrawContext& dc);
    void ReleasePicture();

    std::array<QString, MAX_LINES> m_lines;
    std::array<int, MAX_LINES> m_lineStyles{};
    int m_nLineCount = 0;
    std::array<SStyle, STYLE_COUNT> m_styles;
    CRect m_rcArea;
    int m_nNextLine = 0;
    int m_nTickCounter = 1;
    QString m_strCurrentLine;
    int m_nCurrentStyle = 0;
    bool m_bFirstPaint = true;
    int m_nRisenPixels = 0;
    int m_nLineSpacing = FIRST_LINE_SPACING;
    CBitmap m_Picture;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nPictureLeft = 0;
    int m_nPictureBase = 0;
    CMemoryDrawContext m_dcMem;
    bool m_bPictureActive = false;
    int m_nTimerId = 0;
    QImage m_imgArea;
    CDrawLog* m_pLog = nullptr;
};
