/*
 * Writes one sweep row as a CSV line through kResultColumns.
 */
#include "report/csv_table.h"

namespace dorvex {

void AppendCsvLine(std::string& csv, const SweepRow& row) {
  AppendCsvLineOf<kResultColumns>(csv, row);
}

}  // namespace dorvex
