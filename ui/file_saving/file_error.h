#pragma once

namespace dorvex {

// Why the last call into a file failed, as an errno value (ENOSPC, EACCES,
// EROFS, ENOENT ...) on every system: Qt keeps only its own kind of error and
// the system's untranslated text. POSIX systems set errno itself; Windows
// sets its own error code, which is translated here.
void ClearFileError();
int LastFileError();

}  // namespace dorvex
