/*
 * Reports why the last file call failed as an errno value: POSIX reads errno directly, while
 * Windows clears and translates its own last-error code.
 */
#include "ui/file_saving/file_error.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace dorvex {

#ifdef _WIN32

void ClearFileError() { SetLastError(ERROR_SUCCESS); }

int LastFileError() {
  // Several Windows codes become one errno: both disk-full codes give ENOSPC, and sharing and lock
  // violations give EACCES.
  switch (GetLastError()) {
    case ERROR_SUCCESS: return 0;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return EISDIR;
    default: return 0;  // the kind of error Qt saw tells what it can
  }
}

#else

// Clearing errno before a call keeps an older failure's errno from being read as this call's.
void ClearFileError() { errno = 0; }

int LastFileError() { return errno; }

#endif

}  // namespace dorvex
