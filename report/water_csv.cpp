/*
 * Writes real-water rows as CSV through AppendCsvLineOf over a column table. The conditions
 * variants reuse the plain sweep header and line, cut their line end and continue after a comma,
 * so each stays one row.
 */
#include "report/water_csv.h"

namespace dorvex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void AppendWaterSweepCsvLine(std::string& csv, const water::HeldPhRow& row) {
  AppendCsvLineOf<kWaterSweepColumns>(csv, row);
}

std::string WaterSweepCsvHeaderWithConditions() {
  std::string header(kWaterSweepCsvHeader.substr(0, kWaterSweepCsvHeader.size() - kLineEnd.size()));
  header += ',';
  header += kCsvHeaderOf<kWaterConditionColumns>;
  return header;
}

void AppendWaterSweepCsvLineWithConditions(std::string& csv, const water::HeldPhRow& row,
                                           const water::WaterSweepInputs& conditions) {
  AppendWaterSweepCsvLine(csv, row);
  // The plain line ends in kLineEnd; dropping it keeps the conditions on the same row.
  csv.resize(csv.size() - kLineEnd.size());
  csv += ',';
  AppendCsvLineOf<kWaterConditionColumns>(csv, conditions);
}

void AppendCcppCsvLine(std::string& csv, const water::CcppResult& result) {
  AppendCsvLineOf<kCcppColumns>(csv, result);
}

}  // namespace dorvex
