// A record search kept in a file: the very checkpoint file tessaline-cli and
// tessaline-mpi write and go on from, read and written by the window.
#pragma once

#include "engine/Checkpoint.h"

#include <QString>

#include <optional>

class QWidget;

// Larger files are refused unread: a real search's file holds a few hundred
// records, a few tens of kilobytes.
constexpr qint64 MAX_SEARCH_FILE_BYTES = 16 * 1024 * 1024;

// The search kept in the file, or nothing and, in strMessage, a message
// that names the file and says why it cannot be opened.
std::optional<SCheckpoint> ReadSearchFile(const QString& strPath, QString& strMessage);

// Whether the file calls itself a kept search, whole or damaged; false for
// a file that cannot be read.
bool IsSearchFile(const QString& strPath);

// Writes the search to the file whole or not at all; a failure is told in a
// message that names the file. True when written.
bool SaveSearchFile(QWidget* pParent, const QString& strPath, const SCheckpoint& search);
