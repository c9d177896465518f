#pragma once

// FormatNumber's text for the magnitudes a table meets, without the exact
// method's fifteen-digit text. It either decides a value or declines it; the
// argument that what it decides is the exact method's text stands at the top
// of fast_number_text.cpp.

#include <cstddef>
#include <string_view>

#include "report/number_shape.h"

namespace dorvex {

// The fast path takes separators of up to one UTF-8 character, and its texts
// are never longer than this.
inline constexpr std::size_t kMaxFastSeparatorLength = 4;
inline constexpr std::size_t kMaxFastTextLength = 32;

// Writes FormatNumber's text so that it ends just before end and returns its
// first character, when the fast path decides the value; returns nullptr, and
// leaves it to AppendNumberExact, for magnitudes far from a table's, patterns
// of more than eight decimals, longer separators and values that are not
// finite. Up to kMaxFastTextLength characters before end may be written.
char* WriteNumberFast(char* end, double value, NumberShape shape,
                      std::string_view decimalSeparator);

}  // namespace dorvex
