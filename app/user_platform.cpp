// The two places where the standard library has no portable answer: how
// standard output treats line ends and characters, and where the user keeps
// the decimal separator. Everything specific to one system stays here.
#include "app/user_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#else
#include <clocale>
#endif

namespace dorvex {

#ifdef _WIN32

namespace {

UINT consoleCodePageBefore = 0;

// The console's code page outlives the program, so the one the user had
// comes back at exit.
void RestoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePageBefore); }

}  // namespace

void UseUnalteredStandardStreams() {
  // Text mode would turn every "\n" into "\r\n" and make the output differ
  // from the same run on any other system.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  consoleCodePageBefore = GetConsoleOutputCP();
  if (consoleCodePageBefore != 0 && consoleCodePageBefore != CP_UTF8 &&
      SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(RestoreConsoleCodePage);
  }
}

std::string UserDecimalSeparator() {
  // The C library's locale on Windows ignores the Region settings, which are
  // what the user chose; the system keeps them as UTF-16.
  // Windows allows at most three characters and the closing zero.
  constexpr int kWideCapacity = 16;
  constexpr int kUtf8Capacity = 4 * kWideCapacity;
  wchar_t wide[kWideCapacity];
  const int wideLength =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, kWideCapacity);
  if (wideLength <= 1) return ".";  // the length counts the closing zero
  char utf8[kUtf8Capacity];
  const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength - 1, utf8,
                                             kUtf8Capacity, nullptr, nullptr);
  if (utf8Length <= 0) return ".";
  return std::string(utf8, static_cast<std::size_t>(utf8Length));
}

#else

void UseUnalteredStandardStreams() {}

std::string UserDecimalSeparator() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return ".";
  std::string separator = std::localeconv()->decimal_point;
  std::setlocale(LC_NUMERIC, "C");
  return separator.empty() ? "." : separator;
}

#endif

}  // namespace dorvex
