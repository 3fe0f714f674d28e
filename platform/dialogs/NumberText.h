// Numbers typed by the user: the C library's signed 64-bit decimal reading
// (leading blanks, an optional sign, digits up to the first other character;
// no digits read as 0).
#pragma once

#include <QString>

#include <cstdint>

int64_t ParseDecimal64(const QString& text);
