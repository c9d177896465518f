#pragma once

namespace dorvex::testing_support {

// Whether a test can start the build machine's Python (Debian's, with
// openpyxl) and read what it prints. The Windows build's tests run under Wine,
// which starts a Unix program such as Z:\usr\bin\python3 without a process
// handle: its output and its exit status never come back. The Windows build's
// workbooks are read back from outside Wine instead, by the dorvex_table_cli
// test and tests/windows/installed_window_test.sh; the Linux build's tests
// read back the cells of every workbook.
#if defined(_WIN32)
inline constexpr bool kCanReadBackWithPython = false;
#else
inline constexpr bool kCanReadBackWithPython = true;
#endif

inline constexpr char kNoPythonUnderWine[] =
    "under Wine a Windows program gets neither the output nor the exit status of the build "
    "machine's python3; the Windows build's workbooks are read back by dorvex_table_cli and "
    "installed_window_test, every workbook's cells by the Linux build";

}  // namespace dorvex::testing_support
