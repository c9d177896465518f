#include "report/number_format.h"

#include <array>
#include <utility>

#include "report/exact_number_text.h"
#include "report/fast_number_text.h"
#include "report/number_shape.h"

namespace dorvex {
namespace {

// The program's own patterns are recognised rather than read again on every
// call; reading one costs about as much as rendering the number.
constexpr std::array kKnownPatterns = {
    std::pair{kTwoDecimals, ShapeOf(kTwoDecimals)},
    std::pair{kTwoDecimalsNoLeadingZero, ShapeOf(kTwoDecimalsNoLeadingZero)},
    std::pair{kEightDecimals, ShapeOf(kEightDecimals)},
    std::pair{kEightDecimalsNoLeadingZero, ShapeOf(kEightDecimalsNoLeadingZero)}};

NumberShape ShapeOfPattern(std::string_view pattern) {
  for (const auto& [known, shape] : kKnownPatterns) {
    if (pattern == known) return shape;
  }
  return ShapeOf(pattern);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern,
                         std::string_view decimalSeparator) {
  const NumberShape shape = ShapeOfPattern(pattern);
  char fast[kMaxFastTextLength];
  char* const end = fast + sizeof fast;
  if (const char* const begin = WriteNumberFast(end, value, shape, decimalSeparator)) {
    return std::string(begin, static_cast<std::size_t>(end - begin));
  }
  std::string text;
  AppendNumberExact(text, value, shape, decimalSeparator);
  return text;
}

}  // namespace dorvex
