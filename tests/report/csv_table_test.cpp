#include "report/csv_table.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/sweep.h"
#include "tests/support/missing_prerequisite.h"

namespace dorvex {
namespace {

// The numbers a row's CSV line holds, in the column table's order.
std::vector<double> Fields(const SweepRow& row) {
  std::vector<double> fields;
  for (const ResultColumn& column : kResultColumns) fields.push_back(row.*column.value);
  return fields;
}

// Reads a CSV line (without its line end) back into doubles, as a
// spreadsheet or a script would.
std::vector<double> ReadBack(std::string_view line) {
  std::vector<double> values;
  const char* position = line.data();
  const char* const end = line.data() + line.size();
  while (true) {
    double value = 0;
    const auto [next, error] = std::from_chars(position, end, value);
    EXPECT_EQ(error, std::errc()) << line;
    values.push_back(value);
    if (next == end) break;
    EXPECT_EQ(*next, ',') << line;
    position = next + 1;
  }
  return values;
}

void ExpectReadsBackBitForBit(const std::vector<SweepRow>& rows, std::string_view csv) {
  ASSERT_TRUE(csv.starts_with(kCsvHeader));
  csv.remove_prefix(kCsvHeader.size());
  for (const SweepRow& row : rows) {
    const std::size_t lineEnd = csv.find("\r\n");
    ASSERT_NE(lineEnd, std::string_view::npos);
    const std::string_view line = csv.substr(0, lineEnd);
    EXPECT_EQ(line.find('\n'), std::string_view::npos);
    const std::vector<double> expected = Fields(row);
    const std::vector<double> read = ReadBack(line);
    ASSERT_EQ(read.size(), expected.size()) << line;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(read[i]), std::bit_cast<std::uint64_t>(expected[i]))
          << "field " << i << " of " << line;
    }
    csv.remove_prefix(lineEnd + 2);
  }
  EXPECT_TRUE(csv.empty());
}

std::string Csv(const std::vector<SweepRow>& rows) {
  std::string csv(kCsvHeader);
  for (const SweepRow& row : rows) AppendCsvLine(csv, row);
  return csv;
}

TEST(CsvTable, HeaderNamesTheSevenFieldsOfARow) {
  EXPECT_EQ(kCsvHeader,
            "ph,alpha2,precipitated_mol_per_l,solubility_mg_per_l,precipitate_mg_per_l,"
            "dissolved_ca_mg_per_l,carbonate_mg_c_per_l\r\n");
}

TEST(CsvTable, NumbersAreTheShortestTextsWithAPoint) {
  std::string csv;
  AppendCsvLine(csv, {12, 0.5, 1e-300, -0.0, 0.1, 40, 3e22});
  EXPECT_EQ(csv, "12,0.5,1e-300,-0,0.1,40,3e+22\r\n");
}

// Negative zero, subnormals, the extremes of the double range and values no
// short decimal holds all read back as the very doubles of the rows.
TEST(CsvTable, EveryDoubleReadsBackBitForBit) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
  constexpr double kMin = std::numeric_limits<double>::min();
  const std::vector<SweepRow> rows = {
      {-0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0},
      {kDenormMin, -kDenormMin, 1e-320, kMin, -kMin, kMin / 3, 4.9e-324},
      {kMax, -kMax, 1e308, 1.7976931348623155e308, 9007199254740993.0, 1e22, 1e23},
      {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 5e-324 * 7, 123456789.123456789, -400, 400},
  };
  ExpectReadsBackBitForBit(rows, Csv(rows));
}

// The numbers are a data format: a decimal-comma locale in force changes
// nothing in them.
TEST(CsvTable, ExampleRunReadsBackUnderADecimalCommaLocale) {
  std::vector<SweepRow> rows;
  RunSweep({ReadKsp("4,7E-9", ","), 0.001, 0.001, 6, 12, 0.25},
           [&](const SweepRow& row) { rows.push_back(row); });
  ASSERT_EQ(rows.size(), 25u);
  if (const auto missing = testing_support::LocaleMissing("de_DE.UTF-8")) {
    DORVEX_GTEST_MISSING(*missing);
  }
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  const std::string csv = Csv(rows);
  std::setlocale(LC_ALL, saved.c_str());
  ExpectReadsBackBitForBit(rows, csv);
}

}  // namespace
}  // namespace dorvex
