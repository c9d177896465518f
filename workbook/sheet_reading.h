#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sample_files/field_record.h"

namespace dorvex {

// Why a file's bytes cannot be read as a workbook: not one at all, damaged,
// encrypted, or without a worksheet.
struct WorkbookReadError {
  std::string problem;
};

// The cells of the first worksheet of an .xlsx workbook (as Excel, LibreOffice
// or openpyxl write it), one record a row that has a cell with something in
// it, its line the sheet's row number. A record's fields run from column A to
// its last cell with something in it, an empty field for each cell between
// without. A number cell is the text the workbook holds, which reads back as
// the very double; a text cell (shared or inline, its runs joined, phonetic
// guides left out) is its text; a formula is the value last computed; TRUE or
// FALSE for a truth value.
std::variant<std::vector<FieldRecord>, WorkbookReadError> ReadFirstWorksheet(
    std::string_view bytes);

}  // namespace dorvex
