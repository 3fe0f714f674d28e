// CLinkLabel: a static text that is a link. Its text is underlined and
// coloured by state (not yet opened, opened, under the mouse), the pointer
// over it is a hand, a tooltip shows its target, and a click opens the target
// (CLinkOpener); a failure beeps and is explained in a message box.
#pragma once

#include "about/LinkOpener.h"
#include "platform/drawing/DrawObjects.h"

#include <QLabel>

#include <memory>

class CLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLinkLabel(QWidget* pParent = nullptr);
    ~CLinkLabel() override;

    // Stores the target; once the control is set up, also fits the control
    // to its text and puts the target in the tooltip.
    void SetTarget(const QString& strTarget);
    const QString& GetTarget() const { return m_strTarget; }
    void MarkVisited(bool bVisited);
    bool IsVisited() const { return m_bVisited; }
    bool IsHovering() const { return m_bHover; }

    // Opens a target: above 32 on success, else a failure code.
    int OpenTarget(const QString& strTarget) const;
    // The message box for a failure code.
    void ShowOpenError(int nCode) const;

    // The set-up once the control stands in its dialog (DDX_Control): the
    // target or the text fills the other, the underlined font, the size of
    // the text, the hand cursor and the tooltip.
    void PreSubclassWindow();

    // The colour the text is drawn in now.
    COLORREF TextColor() const;
    // Puts another way of opening targets in place (tests).
    void SetOpener(std::unique_ptr<CLinkOpener> pOpener) { m_pOpener = std::move(pOpener); }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    void OnLabelClicked();
    void SetHover(bool bHover);
    void ApplyColor();
    void FitToText();

    COLORREF m_crLink = RGB(0, 238, 238);
    COLORREF m_crVisited = RGB(85, 26, 139);
    COLORREF m_crHover;
    bool m_bHover = false;
    bool m_bVisited = false;
    bool m_bUnderline = true;
    bool m_bFitToText = true;
    bool m_bSetUp = false;
    bool m_bPressed = false;
    QString m_strTarget;
    std::unique_ptr<CLinkOpener> m_pOpener;
};
