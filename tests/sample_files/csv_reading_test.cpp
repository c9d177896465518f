/*
 * Tests the CSV layer under the sample files. ReadCsvRecords splits text into records of fields,
 * each with the line it begins on, or returns a CsvReadError. ReadAnalysisFile maps a header's
 * named columns onto AnalysisSamples, and WaterAnalysisOf turns a sample into a water analysis.
 * IsAnalysisWorkbook judges a file by its name alone. The analysis table's CSV is read back
 * through the same reader.
 */
#include "sample_files/csv_reading.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "report/analysis_table.h"
#include "sample_files/analysis_file.h"

namespace dorvex {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Drops the line numbers. Any text the reader refuses is flagged as a failure here and yields no
// records.
Records FieldsOf(std::string_view text) {
  const auto read = ReadCsvRecords(text);
  EXPECT_TRUE(std::holds_alternative<std::vector<FieldRecord>>(read)) << text;
  Records fields;
  if (const auto* records = std::get_if<std::vector<FieldRecord>>(&read)) {
    for (const FieldRecord& record : *records) fields.push_back(record.fields);
  }
  return fields;
}

// LF, CRLF and a missing final newline all end a record the same way, and a leading UTF-8 BOM is
// skipped. Inside quotes, commas and CRLF are kept and doubled quotes become one. Trailing commas
// give empty fields. Blank lines, "\r\n" included, are skipped. A lone CR stays inside the field,
// and empty text gives no records.
TEST(CsvReading, SplitsAsSpreadsheetsWrite) {
  const struct {
    std::string_view text;
    Records records;
  } cases[] = {
      {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"\xEF\xBB\xBF"
       "a,b\n",
       {{"a", "b"}}},
      {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
      {"\"two\r\nlines\",b\n", {{"two\r\nlines", "b"}}},
      {"a,,\n", {{"a", "", ""}}},
      {"a\n\n\r\nb\n", {{"a"}, {"b"}}},
      {"a\rb\n", {{"a\rb"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldsOf(c.text), c.records) << c.text;
}

TEST(CsvReading, RecordsKnowTheLineTheyBeginOn) {
  const auto read = ReadCsvRecords("h\n\"a\nb\"\n\nc\n");
  const auto& records = std::get<std::vector<FieldRecord>>(read);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].line, 1u);
  EXPECT_EQ(records[1].line, 2u);
  EXPECT_EQ(records[2].line, 5u);
}

// Covers the three ways a quote can break: never closed, text after the closing quote, and a quote
// inside an unquoted field.
TEST(CsvReading, RefusesBrokenQuotesWithTheirLine) {
  const struct {
    std::string_view text;
    std::size_t line;
    std::string_view problem;
  } cases[] = {
      {"a\n\"b,c\n", 2, "not closed"},
      {"a\n\"b\"c\n", 2, "after the closing quote"},
      {"a\nb\"c\n", 2, "does not begin with one"},
  };
  for (const auto& c : cases) {
    const auto read = ReadCsvRecords(c.text);
    const auto* error = std::get_if<CsvReadError>(&read);
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_NE(error->problem.find(c.problem), std::string::npos) << error->problem;
  }
}

// Columns are matched by name in any order. An empty mg_mg_per_l cell reads as 0, as does the
// absent sodium column, and an absent ph_temperature_c leaves the optional empty.
TEST(AnalysisFile, ReadsColumnsInAnyOrderWithDefaults) {
  const auto read = ReadAnalysisFile(
      "alkalinity_mg_per_l_as_caco3,ca_mg_per_l,ph,temperature_c,name,mg_mg_per_l\n"
      "300,150,7.2,12,V13,\n"
      "300,150,7.2,12,V14,40\n");
  const auto& samples = std::get<std::vector<AnalysisSample>>(read);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0].name, "V13");
  EXPECT_EQ(samples[0].line, 2u);
  EXPECT_TRUE(samples[0].problem.empty());
  const water::WaterAnalysis water = WaterAnalysisOf(samples[1]);
  EXPECT_EQ(water.temperatureC, 12);
  EXPECT_EQ(water.ph, 7.2);
  EXPECT_FALSE(water.phTemperatureC);
  EXPECT_EQ(water.calcium, 150);
  EXPECT_EQ(water.magnesium, 40);
  EXPECT_EQ(water.sodium, 0);
  EXPECT_EQ(water.alkalinity, 300);
  EXPECT_EQ(WaterAnalysisOf(samples[0]).magnesium, 0);
}

TEST(AnalysisFile, AMeasuredPhTemperatureIsKept) {
  const auto read = ReadAnalysisFile(
      "temperature_c,ph,ph_temperature_c,ca_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
      "40,7.2,25,150,300\n");
  const auto& samples = std::get<std::vector<AnalysisSample>>(read);
  EXPECT_EQ(WaterAnalysisOf(samples.at(0)).phTemperatureC, 25);
}

// Every data row is kept, in order, with its own problem. An overflow is noted but not refused,
// while a negative calcium, a temperature above 100 and a zero alkalinity are refused.
TEST(AnalysisFile, ABadRowNamesItsColumnAndTextAndKeepsTheOthers) {
  const auto read = ReadAnalysisFile(
      "temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
      "12,7.2,150,300\n"
      "12,7.2,1e999,300\n"
      "12,7.2,-5,300\n"
      "12,,150,300\n"
      "12,7.2,150,300\n"
      "100.5,7.2,150,300\n"
      "12,7.2,150,0\n");
  const auto& samples = std::get<std::vector<AnalysisSample>>(read);
  ASSERT_EQ(samples.size(), 7u);
  EXPECT_EQ(samples[1].problem, "ca_mg_per_l \"1e999\" is beyond the range of a double");
  EXPECT_FALSE(samples[1].refused);
  EXPECT_EQ(samples[2].problem, "ca_mg_per_l \"-5\" is negative");
  EXPECT_TRUE(samples[2].refused);
  EXPECT_EQ(samples[3].problem, "ph \"\" is empty");
  EXPECT_TRUE(samples[0].problem.empty());
  EXPECT_TRUE(samples[4].problem.empty());
  EXPECT_EQ(samples[5].problem, "temperature_c \"100.5\" is outside 0 to 100");
  EXPECT_EQ(samples[6].problem, "alkalinity_mg_per_l_as_caco3 \"0\" must be above 0");
  EXPECT_TRUE(samples[5].refused && samples[6].refused);
}

// An empty file and one of only blank lines are the same problem. Missing required columns are
// listed together, in header order: temperature_c, ca_mg_per_l, alkalinity_mg_per_l_as_caco3.
TEST(AnalysisFile, AWrongHeaderIsTheFilesProblem) {
  const struct {
    std::string_view text;
    std::string_view problem;
  } cases[] = {
      {"", "the file is empty"},
      {"\n\n", "the file is empty"},
      {"temperature_c,ph,ca,alkalinity_mg_per_l_as_caco3\n", "unknown column \"ca\""},
      {"temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3,ph\n",
       "column \"ph\" given twice"},
      {"name,ph\n", "missing column(s): temperature_c, ca_mg_per_l, alkalinity_mg_per_l_as_caco3"},
  };
  for (const auto& c : cases) {
    const auto read = ReadAnalysisFile(c.text);
    const auto* problem = std::get_if<AnalysisFileProblem>(&read);
    ASSERT_NE(problem, nullptr) << c.text;
    EXPECT_NE(problem->problem.find(c.problem), std::string::npos) << problem->problem;
  }
}

// Only the last component's extension counts, in any case. Hence "samples.xlsx.csv",
// "dir.xlsx/s.csv" and a bare "xlsx" are not workbooks, nor are ".xls" or ".xlsxx".
TEST(AnalysisFile, ItsNameAloneSaysWhetherItIsAWorkbook) {
  const struct {
    std::string_view path;
    bool workbook;
  } cases[] = {
      {"samples.xlsx", true},    {"SAMPLES.XLSX", true}, {"dir.csv/s.Xlsx", true},
      {"水質.xlsx", true},       {"samples.csv", false}, {"samples.xlsx.csv", false},
      {"samples.xls", false},    {"xlsx", false},        {"samples.xlsxx", false},
      {"dir.xlsx/s.csv", false},
  };
  for (const auto& c : cases) {
    // Building the path from a u8string keeps the UTF-8 name intact on every system.
    const std::u8string path(c.path.begin(), c.path.end());
    EXPECT_EQ(IsAnalysisWorkbook(std::filesystem::path(path)), c.workbook) << c.path;
  }
}

// The CSV written reads back into the same fields: the name quoted where it
// must be, the numbers as their shortest texts.
TEST(AnalysisTable, CsvLinesReadBack) {
  const auto read = ReadAnalysisFile(
      "name,temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
      "\"Well 3, \"\"north\"\"\",12,0.1,150,300\n");
  AnalysisRow row;
  row.sample = std::get<std::vector<AnalysisSample>>(read).at(0);
  row.problem = "refused: a reason, with a comma";
  std::string csv = AnalysisCsvHeader();
  AppendAnalysisCsvLine(csv, row);
  // The written header and line are read back through ReadCsvRecords. Equal field counts show that
  // the commas in the name and in the problem were quoted rather than splitting fields.
  const auto records = std::get<std::vector<FieldRecord>>(ReadCsvRecords(csv));
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[1].fields.size(), records[0].fields.size());
  EXPECT_EQ(records[1].fields.front(), "Well 3, \"north\"");
  // The pH 0.1 comes back as its shortest text, "0.1".
  EXPECT_EQ(records[1].fields[2], "0.1");
  EXPECT_EQ(records[1].fields[3], "12");  // the pH's temperature: the water's
  EXPECT_EQ(records[1].fields.back(), row.problem);
}

}  // namespace
}  // namespace dorvex
