/*
 * Runs the example water sweep from pH 6 to 12 at 60 ℃ and writes its rows with
 * WriteWaterWorkbook. It then reads the workbook back through Python with openpyxl to hold every
 * cell: the conditions, a blank row, the column titles, then each row's doubles exactly. Reading
 * back is skipped where Python cannot run, and it is marked as a missing prerequisite where
 * openpyxl is absent. The second test holds that a workbook whose folder is missing leaves the
 * test's folder empty.
 */
#include "workbook/water_workbook.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "report/water_columns.h"
#include "tests/support/build_machine_python.h"
#include "tests/support/missing_prerequisite.h"
#include "water/water_constants.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;

class WaterWorkbookTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    folder = fs::temp_directory_path() /
             ("dorvex-water-workbook-test-" + std::to_string(unit.random_seed()) + "-" +
              unit.current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

// Sweep inputs shared by both tests; their four water values come back in the workbook's condition
// rows.
const water::WaterSweepInputs kExample{
    .water = {.totalCarbonate = 1e-3, .totalCalcium = 2e-3, .sodiumChloride = 0.05},
    .phMin = 6,
    .phMax = 12,
    .phStep = 1,
    .celsius = 60};

std::vector<water::HeldPhRow> ExampleRows() {
  std::vector<water::HeldPhRow> rows;
  // An error fails the test, but the rows gathered before it are still returned.
  water::RunWaterSweep(
      kExample, [&](const water::HeldPhRow& row) { rows.push_back(row); },
      [](const water::WaterError& error) { ADD_FAILURE() << error.what(); });
  return rows;
}

// The cells as a spreadsheet reads them, a line of texts per row; none where
// Python with openpyxl is not there to read them.
std::optional<std::vector<std::string>> CellsReadBack(const fs::path& path) {
  // Prints each row's cells joined by '|': nothing for an empty cell, a text as it is, and a
  // number through repr(float(v)), whose shortest round-trip form reads back as the same double.
  // Python's error output is discarded, so a failure shows only in its exit status.
  const std::string command =
      DORVEX_PYTHON3
      " -c \"import sys, openpyxl\n"
      "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
      "  print('|'.join('' if v is None else v if isinstance(v, str) else repr(float(v))"
      " for v in row))\" '" +
      path.string() + "' 2>/dev/null";
  std::FILE* python = popen(command.c_str(), "r");
  if (python == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, python)) {
    output.append(buffer, read);
  }
  // The exit status is non-zero when python3 or openpyxl is missing or the file cannot be read.
  if (pclose(python) != 0) return std::nullopt;
  std::vector<std::string> lines;
  // print ends every line with a newline, so the last line ends the loop at output.size() with no
  // empty line after it.
  for (std::size_t start = 0; start < output.size();) {
    const std::size_t end = output.find('\n', start);
    lines.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The numbers of a line read back, as a spreadsheet's numbers read in C++.
std::vector<double> NumbersOf(std::string_view line) {
  std::vector<double> numbers;
  while (true) {
    const std::size_t bar = line.find('|');
    // With no bar left, npos takes the rest of the line as the last cell.
    const std::string_view text = line.substr(0, bar);
    double value = 0;
    // from_chars ignores the locale, matching the point that repr writes; an empty or text cell
    // fails here and shows its text.
    EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc())
        << text;
    numbers.push_back(value);
    if (bar == std::string_view::npos) return numbers;
    line.remove_prefix(bar + 1);
  }
}

// The conditions first, a title and a number to a row, then the table.
TEST_F(WaterWorkbookTest, HoldsItsConditionsTheTitlesAndEveryRowsVeryDoubles) {
  const std::vector<water::HeldPhRow> rows = ExampleRows();
  const fs::path path = folder / "water.xlsx";
  std::vector<std::pair<std::size_t, std::size_t>> told;
  ASSERT_EQ(WriteWaterWorkbook(path, kExample, rows,
                               [&](std::size_t written, std::size_t count) {
                                 told.emplace_back(written, count);
                                 return true;
                               }),
            std::nullopt);
  // Progress runs from none of the rows written to all of them.
  EXPECT_EQ(told.front(), std::make_pair(std::size_t{0}, rows.size()));
  EXPECT_EQ(told.back(), std::make_pair(rows.size(), rows.size()));
  if (!testing_support::kCanReadBackWithPython) GTEST_SKIP() << testing_support::kNoPythonUnderWine;
  const auto cells = CellsReadBack(path);
  if (!cells) {
    DORVEX_GTEST_MISSING(testing_support::Missing("python3 with openpyxl to read the workbook",
                                                  "scripts/setup installs python3-openpyxl"));
  }
  const std::size_t headerRow = kWaterConditionColumns.size() + 1;
  // Conditions, the blank row, the titles, and one line for each sweep row.
  ASSERT_EQ(cells->size(), headerRow + 1 + rows.size());
  // Every row as wide as the table: the cells beside a condition are empty.
  const std::string besideCondition(kWaterSweepColumns.size() - 2, '|');
  const std::vector<std::string> conditions(cells->begin(), cells->begin() + headerRow);
  EXPECT_EQ(conditions,
            (std::vector<std::string>{"水温 (℃)|60.0" + besideCondition,
                                      "背景塩 NaCl (mol/kgw)|0.05" + besideCondition,
                                      "全炭酸濃度 (mol/kgw)|0.001" + besideCondition,
                                      "全Ca濃度 (mol/kgw)|0.002" + besideCondition,
                                      std::string(kWaterSweepColumns.size() - 1, '|')}));
  // The titles' texts are held by the column table's own test.
  std::string titles;
  for (const SweepColumn& column : kWaterSweepColumns) {
    if (!titles.empty()) titles += '|';
    titles += TitleOf(column);
  }
  EXPECT_EQ((*cells)[headerRow], titles);
  // Each number read back is the very double written.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& line = (*cells)[headerRow + 1 + i];
    SCOPED_TRACE(line);
    const std::vector<double> read = NumbersOf(line);
    ASSERT_EQ(read.size(), kWaterSweepColumns.size());
    for (std::size_t column = 0; column < read.size(); ++column) {
      // Exact equality with no tolerance, since repr round-trips the double the writer stored.
      EXPECT_EQ(read[column], kWaterSweepColumns[column].value(rows[i])) << column;
    }
  }
}

// A file that cannot be made leaves nothing behind, not even its scratch.
TEST_F(WaterWorkbookTest, WrittenWholeOrNotAtAll) {
  const std::vector<water::HeldPhRow> rows = ExampleRows();
  const auto failure = WriteWaterWorkbook(folder / "missing" / "water.xlsx", kExample, rows);
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->empty());
  // Nothing was made, neither the missing folder nor a scratch file.
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace dorvex
