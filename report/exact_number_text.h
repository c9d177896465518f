#pragma once

#include <string>
#include <string_view>

#include "report/number_shape.h"

namespace dorvex {

// FormatNumber's text by way of std::to_chars, appended to out: the value to
// fifteen significant digits, correctly rounded, then half away from zero to
// the shape's decimals. It is the reference every check of the fast path
// compares with, and FormatNumber's way for the values the fast path
// declines; it shares no code with the fast path, so that a comparison of the
// two tests the writing of the text as well. Throws std::invalid_argument for
// an infinite or not-a-number value.
void AppendNumberExact(std::string& out, double value, NumberShape shape,
                       std::string_view decimalSeparator);

}  // namespace dorvex
