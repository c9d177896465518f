#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "report/fast_number_text.h"
#include "report/number_shape.h"

namespace dorvex {

// The digit-placeholder patterns the program renders numbers with.
inline constexpr std::string_view kTwoDecimals = "0.#0";
inline constexpr std::string_view kTwoDecimalsNoLeadingZero = "#.#0";
inline constexpr std::string_view kEightDecimals = "0.#######0";
inline constexpr std::string_view kEightDecimalsNoLeadingZero = "#.#######0";

// Where one number's text is written: by the fast path into the array, or,
// for what it declines, by the exact method into the string. Either way the
// text stands after kSpacesBefore spaces, so that a column can show it padded
// without writing the padding again.
struct NumberText {
  static constexpr std::size_t kSpacesBefore = 16;
  std::array<char, kSpacesBefore + kMaxFastTextLength> fast;
  std::string exact;
};

// Renders a finite double in a shape read from a pattern of integer
// placeholders, ".", and fraction placeholders ending in "0": the value is
// first taken to 15 significant digits correctly rounded from the binary
// value, then rounded half away from zero to the pattern's decimals. "0"
// always gives a digit, a lone "#" gives none for a zero integer part, and
// "." becomes the user's decimal separator. A value that rounds to zero is
// written without a sign. Throws std::invalid_argument for a value that is
// not finite.
//
// This is the one place that tries the fast path and falls back to the exact
// method. The text lives in `text`, which therefore stays where it is while
// the view is used.
std::string_view WriteNumber(NumberText& text, double value, NumberShape shape,
                             std::string_view decimalSeparator);

// WriteNumber's text as a string of its own.
std::string FormatNumber(double value, NumberShape shape, std::string_view decimalSeparator);

}  // namespace dorvex
