// The string table: every text the shell shows by number (titles, document
// strings, status-bar prompts and indicators).
#pragma once

// The string with the given number, or nullptr when there is none. A command's
// prompt is the text before the first line feed.
const char* FindStringResource(int nId);
