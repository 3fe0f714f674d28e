// The frame of every view: an MDI child window holding one form view. Its
// caption is set by the view. It opens maximized when the start-maximized
// flag is set, and the user's own maximize, minimize and restore change that
// flag (OnSysCommand).
#pragma once

#include "platform/shell/ShowWindow.h"

#include <QMdiSubWindow>

#include <memory>

struct SDocTemplate;
class CFormView;
class CTessalineDoc;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(const SDocTemplate& docTemplate, std::shared_ptr<CTessalineDoc> pDocument);
    ~CChildFrame() override;

    // Shows and activates the frame; the default show state becomes
    // maximized while the start-maximized flag is set.
    void ActivateFrame(int nCmdShow = SW_FRAME_DEFAULT);

    CFormView* GetActiveView() const;
    const SDocTemplate& GetDocTemplate() const { return m_docTemplate; }
    const std::shared_ptr<CTessalineDoc>& GetDocument() const { return m_pDocument; }

    // Marks a user command that reaches the frame from outside its own events
    // (its system menu, the menu bar's buttons of a maximized child); it holds
    // until the event loop's next turn.
    void BeginUserCommand();

    // Three quarters of the MDI area, also while the main frame is still
    // hidden: the size new, cascaded and tiled frames start from.
    QSize sizeHint() const override;

protected:
    // The user's system commands of the frame, reported after Qt has carried
    // them out: 61488 maximize sets the start-maximized flag, 61472 minimize
    // and 61728 restore clear it. Changes the program makes, and those of a
    // double-click on the title bar, are not reported.
    virtual void OnSysCommand(int nId);

    bool event(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    bool IsUserCommand() const;

    const SDocTemplate& m_docTemplate;
    std::shared_ptr<CTessalineDoc> m_pDocument;
    int m_nUserInput = 0;  // depth of the frame's own input events
    bool m_bUserCommandPending = false;
    bool m_bProgramChange = false;
    bool m_bDoubleClick = false;  // within a double-click event
};
