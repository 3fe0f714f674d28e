// A document type: the resource number that names its menu, icon and document
// string, and the factory of its view.
#pragma once

#include <QString>

#include <functional>

class CFormView;
class QWidget;

struct SDocTemplate {
    int nResourceId = 0;
    std::function<CFormView*(QWidget* pParent)> pfnCreateView;

    // The name in the New dialog's list (field 2 of the document string):
    // "TessalineSingle", "TessalinePath", ...
    QString GetFileNewName() const;
};
