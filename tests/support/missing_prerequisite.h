#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dorvex::testing_support {

// Something a test needs from the machine rather than from the program: a
// locale, a Python module. Without it the test proves nothing. On a
// developer's machine it is then skipped, saying what is missing; under
// CI=true (as scripts/test runs, after scripts/setup installed everything) it
// fails, since a skip there would hide a broken setup.
struct MissingPrerequisite {
  bool fails = false;  // under CI=true
  std::string message;
};

// What a test does without what, which remedy provides ("scripts/setup
// installs python3-openpyxl"): the one place that decides between a skip and
// a failure.
MissingPrerequisite Missing(std::string_view what, std::string_view remedy);

// Nothing when the C library has the locale called name; otherwise what the
// test does without it. Windows names its locales otherwise ("de-DE"), so
// there a POSIX name is a reason to skip, never to fail.
std::optional<MissingPrerequisite> LocaleMissing(const std::string& name);

}  // namespace dorvex::testing_support

// Ends the running test as the missing prerequisite says: in GoogleTest and in
// Qt Test.
#define DORVEX_GTEST_MISSING(prerequisite)                                           \
  do {                                                                               \
    const ::dorvex::testing_support::MissingPrerequisite& missing_ = (prerequisite); \
    if (missing_.fails) FAIL() << missing_.message;                                  \
    GTEST_SKIP() << missing_.message;                                                \
  } while (false)

#define DORVEX_QTEST_MISSING(prerequisite)                                           \
  do {                                                                               \
    const ::dorvex::testing_support::MissingPrerequisite& missing_ = (prerequisite); \
    if (missing_.fails) QFAIL(missing_.message.c_str());                             \
    QSKIP(missing_.message.c_str());                                                 \
  } while (false)
