// Texts of the string table as QStrings.
#pragma once

#include <QString>

// The string with the number nId; empty when there is none.
QString LoadResString(int nId);

// A command's status-bar prompt: its string up to the first line feed.
QString CommandPrompt(int nCommand);

// Field nField (0-based) of a document string, whose fields are separated by
// line feeds: 1 is the document name.
QString DocStringField(int nResourceId, int nField);
