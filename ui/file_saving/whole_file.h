#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "ui/file_saving/save_progress.h"

class QIODevice;

namespace dorvex {

// What fills a file: writes the file's bytes into the device it is given.
// Returns why it could not make them, in Japanese, when the failure was its
// own; a failed write into the device needs no word from it, the device
// keeps that one.
using FileContents = std::function<std::optional<QString>(QIODevice&)>;

// The one way the program writes a file: whole or not at all. The bytes go
// into a new file beside path, every write is checked for its full count, and
// only a file that was written, flushed and closed without a fault replaces
// path. Returns nothing once the file is in place; otherwise why not, in
// Japanese, from the error that actually happened (a full disk, no
// permission, a read-only file system, a missing folder, a file name that is
// not allowed), and whatever was at path stays byte for byte, with nothing
// left beside it.
std::optional<QString> SaveWholeFile(const QString& path, const FileContents& contents);

// SaveWholeFile for a library that writes only to a path of its own: make
// writes the file at the scratch path it is given, in a folder of its own
// that is removed afterwards, and the scratch file's bytes are then copied in
// the one way above, the last step progress is told. Returns what make
// returns when it fails.
using FileMaker = std::function<std::optional<QString>(const QString& scratchPath)>;
std::optional<QString> SaveWholeFileMadeAt(const QString& path, const FileMaker& make,
                                           SaveProgress& progress);

}  // namespace dorvex
