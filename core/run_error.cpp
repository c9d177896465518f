/*
 * Constructs a RunError with its kind, message, optional field and expected separator, and names
 * each kind in English.
 */
#include "core/run_error.h"

#include <utility>

namespace dorvex {

RunError::RunError(RunErrorKind kind, const std::string& message, std::optional<InputField> field,
                   std::string expectedSeparator)
    : std::runtime_error(message),
      kind_(kind),
      field_(field),
      expectedSeparator_(std::move(expectedSeparator)) {}

const char* RunErrorKindName(RunErrorKind kind) noexcept {
  switch (kind) {
    case RunErrorKind::Conversion: return "conversion error";
    case RunErrorKind::InvalidArgument: return "invalid argument";
    case RunErrorKind::DivisionByZero: return "division by zero";
    case RunErrorKind::Overflow: return "overflow";
  }
  // Reached only by a value outside the four enumerators, such as one from an out-of-range cast.
  return "unknown error";
}

}  // namespace dorvex
