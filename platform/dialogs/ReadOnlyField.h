// Read-only number fields as a Windows edit shows them: the beginning of a
// text too long for the field stays in view (Qt's line edit would scroll to
// its end, so a long number would read as a different, smaller one), the
// whole text is the field's tooltip, and it can be selected and copied.
#pragma once

class QLineEdit;
class QString;
class QWidget;

// Makes pEdit such a field, for every text it is given from now on.
void MakeReadOnlyField(QLineEdit* pEdit);

// Widens the read-only field nId of pHost, when it cannot show strLongest
// (the longest text it can get), to the right into the free space: up to
// the next control beside it or the frame of the group around it, keeping
// the template's spacing. It never narrows a field or covers a control.
void GrowFieldToFit(QWidget* pHost, int nId, const QString& strLongest);
