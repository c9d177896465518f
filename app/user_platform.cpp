// The places where the standard library has no portable answer: how
// standard output treats line ends and characters, in which encoding the
// arguments arrive, and where the user keeps the decimal separator.
// Everything specific to one system stays here.
#include "app/user_platform.h"

#ifdef _WIN32
// windows.h first: shellapi.h needs what it defines.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#else
#include <clocale>
#endif

#include <algorithm>

namespace dorvex {

#ifdef _WIN32

namespace {

UINT consoleCodePageBefore = 0;

// The console's code page outlives the program, so the one the user had
// comes back at exit.
void RestoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePageBefore); }

// length: in UTF-16 code units, without a closing zero. A lone surrogate
// becomes U+FFFD, which no number contains.
std::string Utf8FromWide(const wchar_t* wide, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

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

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(Utf8FromWide(wide[i], static_cast<int>(std::wcslen(wide[i]))));
  }
  LocalFree(wide);
  return arguments;
}

std::string UserDecimalSeparator() {
  // The C library's locale on Windows ignores the Region settings, which are
  // what the user chose; the system keeps them as UTF-16.
  // Windows allows at most three characters and the closing zero.
  constexpr int kWideCapacity = 16;
  wchar_t wide[kWideCapacity];
  const int wideLength =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, kWideCapacity);
  // The length counts the closing zero.
  const std::string separator = Utf8FromWide(wide, wideLength - 1);
  return separator.empty() ? "." : separator;
}

#else

void UseUnalteredStandardStreams() {}

// The system hands the arguments over as the bytes typed: UTF-8 in a UTF-8
// locale.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

std::string UserDecimalSeparator() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return ".";
  std::string separator = std::localeconv()->decimal_point;
  std::setlocale(LC_NUMERIC, "C");
  return separator.empty() ? "." : separator;
}

#endif

}  // namespace dorvex
