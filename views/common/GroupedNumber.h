// Number texts of the lists and fields: a wide value in decimal with a "."
// after every six digits counted from the right.
#pragma once

#include <QString>

class CWideNumber;

QString GroupedNumberText(const CWideNumber& value);

// The plain digits of a list cell: a grouped number ("1.234567") loses its
// separators; any other text is returned unchanged. Works on the text alone,
// never through a floating-point value, so every digit survives.
QString UngroupedNumberText(const QString& text);
// The widest texts a field can get: a start number of 18 digits, and the
// largest wide value, grouped.
QString WidestStartText();
QString WidestGroupedNumberText();
