#include "sample_file_reader/sample_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace dorvex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOneSample =
    "name,temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
    "V13,12,7.2,150,300\n";

class SampleFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    folder = fs::temp_directory_path() /
             ("dorvex-sample-file-test-" + std::to_string(unit.random_seed()) + "-" +
              unit.current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The file `name` (UTF-8) in the test's folder, holding `text`.
  fs::path Written(std::string_view name, std::string_view text) const {
    const fs::path path = folder / PathOf(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  fs::path folder;
};

// Every name but a workbook's is read as CSV, whatever it ends in, and a
// name typed in UTF-8 is the file's own on every system.
TEST_F(SampleFileTest, ReadsAnyFileButAWorkbookAsCsv) {
  for (std::string_view name : {"waters.csv", "waters.txt", "waters", "水質分析.csv"}) {
    const SampleFileRead read = ReadSampleFile(Written(name, kOneSample));
    const auto* samples = std::get_if<std::vector<AnalysisSample>>(&read);
    ASSERT_NE(samples, nullptr) << name;
    ASSERT_EQ(samples->size(), 1u) << name;
    EXPECT_EQ(samples->front().name, "V13") << name;
    EXPECT_EQ(samples->front().line, 2u) << name;
    EXPECT_TRUE(samples->front().problem.empty()) << name;
  }
}

// The same CSV text named as a workbook goes to the workbook's reader (or,
// in a build without one, is refused as such), which finds no workbook in
// it: a problem of the file as a whole.
TEST_F(SampleFileTest, ReadsAWorkbookByItsNameInAnyCase) {
  for (std::string_view name : {"waters.xlsx", "WATERS.XLSX", "waters.XlSx"}) {
    const SampleFileRead read = ReadSampleFile(Written(name, kOneSample));
    const auto* problem = std::get_if<AnalysisFileProblem>(&read);
    ASSERT_NE(problem, nullptr) << name;
    EXPECT_EQ(problem->line, 0u) << name;
    EXPECT_FALSE(problem->problem.empty()) << name;
  }
}

TEST_F(SampleFileTest, AWrongHeaderIsTheContentsProblemWithItsLine) {
  const SampleFileRead read = ReadSampleFile(Written("waters.csv", "name,colour\nV13,blue\n"));
  const auto* problem = std::get_if<AnalysisFileProblem>(&read);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->line, 1u);
  EXPECT_NE(problem->problem.find("colour"), std::string::npos) << problem->problem;
}

TEST_F(SampleFileTest, AFileThatCannotBeReadGivesTheSystemsReason) {
  const SampleFileRead read = ReadSampleFile(folder / "missing.csv");
  const auto* unreadable = std::get_if<UnreadableFile>(&read);
  ASSERT_NE(unreadable, nullptr);
  EXPECT_EQ(unreadable->error, std::errc::no_such_file_or_directory) << unreadable->error.message();
}

}  // namespace
}  // namespace dorvex
