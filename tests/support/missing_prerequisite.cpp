/*
 * Decides whether a missing prerequisite skips or fails a test: Missing reads CI and builds the
 * message, and LocaleMissing probes a locale, handing its absence to Missing except on Windows,
 * which never fails.
 */
#include "tests/support/missing_prerequisite.h"

#include <cstdlib>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace dorvex::testing_support {

MissingPrerequisite Missing(std::string_view what, std::string_view remedy) {
  const char* ci = std::getenv("CI");
  // Only the exact value true is strict; unset, empty, false or 1 all give a skip.
  const bool strict = ci != nullptr && std::string_view(ci) == "true";
  std::string message = std::string(what) + " is missing (" + std::string(remedy) + ")";
  if (strict) message += "; CI=true makes that a failure";
  return {strict, message};
}

std::optional<MissingPrerequisite> LocaleMissing(const std::string& name) {
#if defined(_WIN32)
  return MissingPrerequisite{false, "Windows has no locale named " + name};
#else
  // Tried without touching the process's own locale.
  const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), locale_t());
  if (locale != locale_t()) {
    freelocale(locale);
    return std::nullopt;
  }
  return Missing("the locale " + name, "scripts/setup makes the locales the tests use");
#endif
}

}  // namespace dorvex::testing_support
