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

    // Field 1 of the document string: "TessalineSingle", "TessalinePath", ...
    QString GetDocName() const;
};
