/*
 * Holds WriteResultWorkbook to its promises: progress told over the rows of all runs together, a
 * file put in place whole or not at all, and numbers written in the C locale on the writing thread
 * alone while the program's locale stays as it was. Each test works in a folder of its own under
 * the system's temporary directory, emptied before the test and removed after it. Rows are made up
 * with a falling pH. RunOf hands the writer an accessor that reads those rows by reference, so the
 * rows must outlive the runs built from them.
 */
#include "workbook/result_workbook.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/missing_prerequisite.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it.
class WorkbookTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    // The random seed and the test's name keep each test, and runs with different seeds, out of
    // one another's folders.
    folder =
        fs::temp_directory_path() / ("dorvex-workbook-test-" + std::to_string(unit.random_seed()) +
                                     "-" + unit.current_test_info()->name());
    // Clears whatever an earlier run may have left here, since the tests count the files they
    // find.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::vector<fs::path> FilesInFolder() const {
    // Directory order is unspecified, so callers compare this list as a whole only when a single
    // file is expected.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
  }

  fs::path folder;
};

std::vector<SweepRow> Rows(std::size_t count) {
  std::vector<SweepRow> rows(count);
  // pH falls from 12 by 0.0001 a row: row 3 holds 11.9997 and row 39,999 holds 8.0001.
  for (std::size_t i = 0; i < count; ++i) rows[i].ph = 12 - static_cast<double>(i) * 0.0001;
  return rows;
}

WorkbookRun RunOf(const std::vector<SweepRow>& rows) {
  const InputTexts texts = {"4.7E-9", "0.001", "0.001", "6", "12", "1"};
  return {{texts, ReadSweepInputs(texts, "."), ".", {}},
          rows.size(),
          [&rows](std::size_t index) -> const SweepRow& { return rows[index]; }};
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Told from nothing written to all of them, never backwards, over every run.
TEST_F(WorkbookTest, ProgressCountsTheRowsOfEveryRun) {
  // Many rows, so there is room for reports between the first and the last, which the count of at
  // least three below asks for.
  const std::vector<SweepRow> first = Rows(40'000);
  const std::vector<SweepRow> second = Rows(5);
  const std::vector<WorkbookRun> runs = {RunOf(first), RunOf(second)};
  std::vector<std::pair<std::size_t, std::size_t>> told;
  const fs::path path = folder / "runs.xlsx";
  EXPECT_EQ(WriteResultWorkbook(path, runs,
                                [&](std::size_t written, std::size_t count) {
                                  told.emplace_back(written, count);
                                  return true;
                                }),
            std::nullopt);
  ASSERT_GE(told.size(), 3u);
  // The count is the sum over the runs: 40,000 + 5 = 40,005.
  EXPECT_EQ(told.front(), std::make_pair(std::size_t{0}, std::size_t{40'005}));
  EXPECT_EQ(told.back(), std::make_pair(std::size_t{40'005}, std::size_t{40'005}));
  for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LE(told[i - 1].first, told[i].first);
  // An xlsx file is a zip archive, which opens with the local file header signature PK 3 4.
  EXPECT_EQ(Contents(path).substr(0, 4), std::string("PK\x03\x04", 4));
  // Only the workbook is there: no temporary file is left beside it.
  EXPECT_EQ(FilesInFolder(), std::vector<fs::path>{path});
}

// A file that cannot be put in place leaves what was there, and no stray
// temporary file beside it.
TEST_F(WorkbookTest, WrittenWholeOrNotAtAll) {
  const std::vector<SweepRow> rows = Rows(7);
  const std::vector<WorkbookRun> runs = {RunOf(rows)};

  const fs::path kept = folder / "kept.xlsx";
  { std::ofstream(kept) << "an earlier file"; }
  // A file already at the target is replaced.
  ASSERT_EQ(WriteResultWorkbook(kept, runs), std::nullopt);
  EXPECT_NE(Contents(kept), "an earlier file");

  const fs::path directory = folder / "folder.xlsx";
  fs::create_directory(directory);
  // A directory in the target's place cannot be replaced, so the writer returns a message and the
  // directory stays.
  const auto intoDirectory = WriteResultWorkbook(directory, runs);
  ASSERT_TRUE(intoDirectory.has_value());
  EXPECT_FALSE(intoDirectory->empty());
  EXPECT_TRUE(fs::is_directory(directory));

  const auto intoNowhere = WriteResultWorkbook(folder / "missing" / "w.xlsx", runs);
  ASSERT_TRUE(intoNowhere.has_value());
  EXPECT_FALSE(intoNowhere->empty());
  // The writer does not make a missing parent folder.
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_EQ(FilesInFolder().size(), 2u);  // kept.xlsx and folder.xlsx
}

// The numbers are written in the C locale whatever the program's, which is
// the user's again afterwards.
TEST_F(WorkbookTest, LeavesTheProgramsLocaleAsItWas) {
  if (const auto missing = testing_support::LocaleMissing("de_DE.UTF-8")) {
    DORVEX_GTEST_MISSING(*missing);
  }
  // German numeric formatting uses a comma as the decimal point.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  const std::vector<SweepRow> rows = Rows(3);
  const std::vector<WorkbookRun> runs = {RunOf(rows)};
  EXPECT_EQ(WriteResultWorkbook(folder / "w.xlsx", runs), std::nullopt);
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "de_DE.UTF-8");
  // Back to C, so the rest of the test program formats numbers as before.
  std::setlocale(LC_NUMERIC, "C");
}

// The window writes a workbook on a thread of its own: numbers with a point
// on that thread alone, while the window's thread keeps the user's comma.
TEST_F(WorkbookTest, OnlyTheWritingThreadWritesNumbersWithAPoint) {
  if (const auto missing = testing_support::LocaleMissing("de_DE.UTF-8")) {
    DORVEX_GTEST_MISSING(*missing);
  }
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  const std::vector<SweepRow> rows = Rows(3);
  const std::vector<WorkbookRun> runs = {RunOf(rows)};
  std::promise<std::string> writingThreadsPoint;
  std::promise<void> looked;
  std::thread writer([&] {
    // On its first report the writing thread records its decimal point, then blocks until the main
    // thread has read its own. Both are therefore read while the write is under way.
    const auto told = [&, first = true](std::size_t, std::size_t) mutable {
      if (first) {
        first = false;
        writingThreadsPoint.set_value(std::localeconv()->decimal_point);
        looked.get_future().wait();
      }
      return true;
    };
    EXPECT_EQ(WriteResultWorkbook(folder / "w.xlsx", runs, told), std::nullopt);
  });
  const std::string writingPoint = writingThreadsPoint.get_future().get();
  const std::string windowsPoint = std::localeconv()->decimal_point;
  // Releases the writer; without this the join below would never return.
  looked.set_value();
  writer.join();
  EXPECT_EQ(writingPoint, ".");
  EXPECT_EQ(windowsPoint, ",");
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace dorvex
