// Texts of the string table as QStrings.
#pragma once

#include <QString>

// The string with the number nId; empty when there is none.
QString LoadResString(int nId);

// A command's status-bar prompt: its string up to the first line feed.
QString CommandPrompt(int nCommand);

// Field nField (0-based) of a document string, whose fields are separated by
// line feeds: 1 is the document name, DOC_FILE_NEW_NAME the name in the New
// dialog's list.
constexpr int DOC_FILE_NEW_NAME = 2;
QString DocStringField(int nResourceId, int nField);
