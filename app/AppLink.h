// What the main frame, the child frames and the document need of the
// application, without knowing it: the application is the one CAppLink,
// registered while it lives. So the arrows inside app/ point one way: the
// application knows its frames and documents, and they know only this link.
#pragma once

#include "platform/shell/CmdTarget.h"

class CAboutBox;
class CChildFrame;
class QString;
class QWidget;

class CAppLink : public CCmdTarget {
public:
    CAppLink();
    ~CAppLink() override;
    CAppLink(const CAppLink&) = delete;
    CAppLink& operator=(const CAppLink&) = delete;

    // The one application, or nullptr.
    static CAppLink* Get();

    // The main frame, the parent of the application's own dialogs, or nullptr.
    virtual QWidget* MainWindow() const = 0;
    // A new, empty document of the given type in a new window.
    virtual CChildFrame* OpenNewDocument(int nResourceId) = 0;
    // A record-search window showing the search kept in the file, or
    // nullptr after a message that names the file and says why not.
    virtual CChildFrame* OpenSearchFile(const QString& strPath) = 0;
    // When set, child frames opened with the default show state open maximized.
    virtual bool IsStartMaximized() const = 0;
    virtual void SetStartMaximized(bool bStartMaximized) = 0;

    // The modeless welcome box while it is open, or nullptr. Not an owner: the
    // box destroys itself and resets this pointer.
    CAboutBox* m_pWelcomeBox = nullptr;
};
