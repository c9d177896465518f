/*
 * Tries the fast path into the record's array and falls back to the exact method's string; either
 * way kSpacesBefore spaces stand before the returned text. FormatNumber copies the text out of a
 * temporary record.
 */
#include "report/number_format.h"

#include <cstring>

#include "report/exact_number_text.h"

namespace dorvex {

std::string_view WriteNumber(NumberText& text, double value, NumberShape shape,
                             std::string_view decimalSeparator) {
  char* const end = text.fast.data() + text.fast.size();
  if (char* const begin = WriteNumberFast(end, value, shape, decimalSeparator)) {
    // The fast path writes only the text, and at most kMaxFastTextLength of it, so these spaces
    // still fall inside the array.
    std::memset(begin - NumberText::kSpacesBefore, ' ', NumberText::kSpacesBefore);
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
  }
  text.exact.assign(NumberText::kSpacesBefore, ' ');
  AppendNumberExact(text.exact, value, shape, decimalSeparator);
  return std::string_view(text.exact).substr(NumberText::kSpacesBefore);
}

std::string FormatNumber(double value, NumberShape shape, std::string_view decimalSeparator) {
  NumberText text;
  return std::string(WriteNumber(text, value, shape, decimalSeparator));
}

}  // namespace dorvex
