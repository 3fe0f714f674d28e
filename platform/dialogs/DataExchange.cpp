/*
 * Puts a caller's widget in place of a template-built control, copying its name, number, geometry,
 * focus policy, text, stacking and visibility.
 */
#include "platform/dialogs/DataExchange.h"

#include "platform/dialogs/DialogBuilder.h"

bool ReplaceDlgItem(QWidget* pHost, int nId, QWidget& control)
{
    QWidget* pBuilt = CDialogBuilder::FindControl(pHost, nId);
    if (pBuilt == nullptr || pBuilt == &control)
        return false;
    control.setParent(pHost);
    control.setObjectName(pBuilt->objectName());
    CDialogBuilder::SetControlId(&control, nId);
    control.setGeometry(pBuilt->geometry());
    control.setFocusPolicy(pBuilt->focusPolicy());
    CDialogBuilder::SetControlText(&control, CDialogBuilder::ControlText(pBuilt));
    control.stackUnder(pBuilt);
    control.setVisible(!pBuilt->isHidden());
    // Deleted only after stackUnder, which needs it as the reference sibling.
    delete pBuilt;
    return true;
}
