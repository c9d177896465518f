#include "report/water_csv.h"

namespace dorvex {

void AppendWaterSweepCsvLine(std::string& csv, const water::HeldPhRow& row) {
  AppendCsvLineOf<kWaterSweepColumns>(csv, row);
}

void AppendCcppCsvLine(std::string& csv, const water::CcppResult& result) {
  AppendCsvLineOf<kCcppColumns>(csv, result);
}

}  // namespace dorvex
