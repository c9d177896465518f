#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sample_files/field_record.h"

namespace dorvex {

// Why a CSV text could not be split into records, and where.
struct CsvReadError {
  std::size_t line = 0;
  std::string problem;
};

// Splits a CSV text as RFC 4180 writes it, and as spreadsheets save it:
// fields separated by commas, a field in double quotes may hold commas,
// line ends and doubled quotes; lines end in CR LF or LF. A UTF-8 byte order
// mark before the first field is not part of it, and empty lines are no
// records (a spreadsheet leaves one at the end).
std::variant<std::vector<FieldRecord>, CsvReadError> ReadCsvRecords(std::string_view text);

}  // namespace dorvex
