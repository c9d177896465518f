#pragma once

#include <string>
#include <string_view>

#include "core/equilibrium.h"
#include "report/table_lines.h"

namespace dorvex::testing_support {

// A row's texts composed the plain way, each number by FormatNumber into a
// string of its own and padded by PadLeft: the reference the program's
// composition from one set of field texts, into storage kept from row to
// row, is held to. Both read the column table; they share no code beyond it
// and FormatNumber.
struct FormattedRow {
  RowTexts screen;  // padded with spaces
  RowTexts print;   // padded with asterisks
};

FormattedRow FormatRow(const SweepRow& row, std::string_view decimalSeparator);

// Puts fill in front of text while the text is shorter than width UTF-16 code
// units. A longer text is returned whole; a fill without length can never
// reach the width and leaves the text as it is.
std::string PadLeft(std::string_view text, std::size_t width, std::string_view fill);

// The list line of the screen texts: each after its column's gap.
std::string ListLine(const RowTexts& screen);

}  // namespace dorvex::testing_support
