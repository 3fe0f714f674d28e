#pragma once

#include <string>
#include <string_view>

// Replaces the file at szPath with text so that a crash at any moment leaves
// either the old file or the new one, never half of one: the text goes to a
// temporary file in the same folder, is flushed to the disk, and is renamed
// over the old file. Returns an empty text, or what went wrong.
std::string WriteFileAtomically(const std::string& szPath, std::string_view text);

// Reads the whole file into szText; false, with the reason in szError, when
// it cannot. Files larger than nMaxBytes are refused unread.
bool ReadSmallFile(const std::string& szPath, std::size_t nMaxBytes, std::string& szText, std::string& szError);
