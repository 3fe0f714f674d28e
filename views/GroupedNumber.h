// Number texts of the lists and fields: a wide value in decimal with a "."
// after every six digits counted from the right.
#pragma once

#include <QString>

class CWideNumber;

QString GroupedNumberText(const CWideNumber& value);

// The widest texts a field can get: a start number of 18 digits, and the
// largest wide value, grouped.
QString WidestStartText();
QString WidestGroupedNumberText();
