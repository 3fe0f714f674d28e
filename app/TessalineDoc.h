// The document all three kinds of window share: it stores nothing, is never
// modified, and saving it writes an empty file. It handles the Save command.
#pragma once

#include "platform/shell/CmdTarget.h"

#include <QString>

class QWidget;

class CTessalineDoc : public CCmdTarget {
public:
    CTessalineDoc() = default;

    bool OnNewDocument() { return true; }
    // Checks that the path is a readable file; nothing is read.
    bool OnOpenDocument(const QString& pathName);

    // Save: asks for a file name, offering the document's own path, then
    // writes the (empty) file.
    bool DoFileSave(QWidget* pParent);

    bool OnCmdMsg(int nId, SCmdUI* pUpdate) override;

private:
    void OnFileSave();
    bool OnSaveDocument(const QString& pathName);

    static const SCmdEntry<CTessalineDoc> COMMANDS[];

    QString m_strPathName;
};
