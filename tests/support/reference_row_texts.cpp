/*
 * Builds row texts the plain way: FormatRow formats each column's number once and pads it with
 * spaces for screen and asterisks for print; ListLine joins screen texts after each column's gap.
 */
#include "tests/support/reference_row_texts.h"

#include "report/number_format.h"
#include "report/result_columns.h"
#include "report/utf16.h"

namespace dorvex::testing_support {

FormattedRow FormatRow(const SweepRow& row, std::string_view decimalSeparator) {
  FormattedRow formatted;
  for (std::size_t i = 0; i < kListColumns.size(); ++i) {
    const auto [value, shape] = ShownNumberOf(kListColumns[i], row);
    const std::string text = FormatNumber(value, shape, decimalSeparator);
    formatted.screen[i] = PadLeft(text, kListColumns[i].width, " ");
    formatted.print[i] = PadLeft(text, kListColumns[i].width, "*");
  }
  return formatted;
}

std::string PadLeft(std::string_view text, std::size_t width, std::string_view fill) {
  const std::size_t fillLength = Utf16Length(fill);
  // An empty fill would never lengthen padded, so the loop below would not end.
  if (fillLength == 0) return std::string(text);
  std::string padded;
  while (Utf16Length(padded) + Utf16Length(text) < width) padded.append(fill);
  return padded.append(text);
}

std::string ListLine(const RowTexts& screen) {
  std::string line;
  for (std::size_t i = 0; i < kListColumns.size(); ++i) {
    line.append(kListColumns[i].gap, ' ').append(screen[i]);
  }
  return line;
}

}  // namespace dorvex::testing_support
