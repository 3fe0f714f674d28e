#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/RecordScan.h"

// A start number read from an argument, or why it was refused.
struct SStartNumber {
    int64_t m_nValue = 0;
    std::string m_szError;  // empty when m_nValue holds the number
};

// Reads a start number as people write it: "4000000000", "1e9", "2.5e9",
// "+7". It must be a whole number from 1 to MAX_START_NUMBER; the error says
// what is wrong with the text ("must be 1 or more, not -5"), without the
// argument's name, which the caller puts in front.
SStartNumber ParseStartNumber(std::string_view text);

// An argument as a message shows it: whole when it is short, else its
// start and its length, so a stray file's contents do not flood the screen.
std::string ArgumentInMessage(std::string_view text);
