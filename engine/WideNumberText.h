#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/WideNumber.h"

// Plain decimal text of a wide number, as ToText writes it.
std::string WideNumberText(const CWideNumber& value);

// Grouped decimal text ("1.234567"), as the windows show a maximum.
std::string GroupedWideNumberText(const CWideNumber& value);

// Grouped decimal text of a start number.
std::string GroupedStartText(int64_t nNumber);

// The wide number a plain decimal text names: digits only, no leading zero,
// at most 55 digits (what ToText writes). Empty for any other text.
std::optional<CWideNumber> WideNumberFromText(std::string_view text);
