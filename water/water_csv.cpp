/*
 * Writes rows of the sweep and CCPP tables as CSV lines, with the columns in the order of their
 * headers.
 */
#include "water/water_csv.h"

#include <array>
#include <charconv>
#include <initializer_list>

namespace dorvex::water {
namespace {

void AppendCsvLine(std::string& csv, std::initializer_list<double> values) {
  std::array<char, 32> text;
  bool first = true;
  for (const double value : values) {
    if (!first) csv.push_back(',');
    first = false;
    // std::to_chars without a format gives the shortest text that reads back as the same double,
    // and its returned ptr marks the end of what was written.
    csv.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
  }
  csv.append("\r\n");
}

}  // namespace

void AppendSweepCsvLine(std::string& csv, const HeldPhRow& row) {
  AppendCsvLine(csv, {row.ph, row.saturationIndex, row.precipitated, row.calcium, row.carbonateIon,
                      row.ionicStrength});
}

void AppendCcppCsvLine(std::string& csv, const CcppResult& result) {
  // The second column is the same CCPP converted to mg/L as CaCO3 by kCalciumCarbonateMgPerMol.
  AppendCsvLine(csv, {result.ccpp, result.ccpp * kCalciumCarbonateMgPerMol, result.phAtEquilibrium,
                      result.saturationIndex});
}

}  // namespace dorvex::water
