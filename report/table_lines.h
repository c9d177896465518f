#pragma once

#include <array>
#include <string>

#include "report/field_texts.h"
#include "report/print_sink.h"
#include "report/result_columns.h"

namespace dorvex {

// The texts of one row in the list's columns, each padded on the left to its
// width: with spaces for the screen, with asterisks for the printer.
using RowTexts = std::array<std::string, kListColumnCount>;

// Replaces line with the line of the result list: each column's text after
// its gap, padded with spaces to its width; 66 characters when no text
// exceeds its width. A longer text is shown whole and pushes the columns
// after it right. Storage kept from row to row is not allocated again.
void AssignListLine(std::string& line, const FieldTexts& texts);

// The printer's variant of the row: each text filled with asterisks to its
// column's width.
RowTexts PrintTexts(const FieldTexts& texts);

// The printed row: each printer's text at its column's print tab.
PrintLineItems PrintRow(const RowTexts& print);

}  // namespace dorvex
