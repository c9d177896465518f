#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace dorvex {

// What a digit-placeholder pattern asks for.
struct NumberShape {
  bool integerZero = false;  // a "0" among the integer placeholders
  int decimals = 0;          // fraction digits, up to the last "0"
};

// Reads a pattern of integer placeholders, ".", and fraction placeholders
// ending in "0"; throws std::invalid_argument for any other text. constexpr,
// so that the program's own patterns are read once, while compiling.
constexpr NumberShape ShapeOf(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view integer = pattern.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  const std::size_t lastZero = fraction.find_last_of('0');
  if (integer.find_first_not_of("#0") != std::string_view::npos ||
      fraction.find_first_not_of("#0") != std::string_view::npos ||
      (!fraction.empty() && lastZero != fraction.size() - 1)) {
    throw std::invalid_argument("unsupported number pattern");
  }
  return {integer.find('0') != std::string_view::npos,
          fraction.empty() ? 0 : static_cast<int>(lastZero) + 1};
}

}  // namespace dorvex
