// The goal: an analysis file of 10^4 samples to a workbook in at most 2 s.
#include "bench/analysis_benchmarks.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sample_files/analysis_file.h"
#include "sample_files/csv_reading.h"
#include "ui/commands/analysis_commands.h"
#include "workbook/analysis_workbook.h"
#include "workbook/analysis_workbook_reading.h"

namespace dorvex::bench {
namespace {

// The read benchmarks compare the number of samples they got against this count.
constexpr int kSamples = 10'000;

// Waters from soft and cold to hard and hot, every ion of the model in each,
// none the model refuses.
std::string AnalysisFileText() {
  // Header and rows end in "\r\n", so the reader's handling of CRLF line ends is part of what is
  // timed.
  std::string text =
      "name,temperature_c,ph,ca_mg_per_l,mg_mg_per_l,na_mg_per_l,k_mg_per_l,cl_mg_per_l,"
      "so4_mg_per_l,no3_mg_per_l,alkalinity_mg_per_l_as_caco3\r\n";
  for (int i = 0; i < kSamples; ++i) {
    // Each column cycles with its own modulus, so the columns vary independently. Sample 100 has
    // temperature 5 + 100 % 81 = 24 and pH 6.5 + (100 % 31) * 0.08 = 7.06. Potassium and nitrate
    // stay fixed at 2 and 5.
    text += "S" + std::to_string(i) + "," + std::to_string(5 + i % 81) + "," +
            std::to_string(6.5 + (i % 31) * 0.08) + "," + std::to_string(20 + (i % 97) * 2) + "," +
            std::to_string(5 + (i % 13) * 3) + "," + std::to_string(10 + (i % 17) * 5) + ",2," +
            std::to_string(20 + (i % 19) * 5) + "," + std::to_string(30 + (i % 23) * 6) + ",5," +
            std::to_string(50 + (i % 89) * 3) + "\r\n";
  }
  return text;
}

void AnalysisFileToWorkbook(benchmark::State& state) {
  // The text is built once, outside the loop, so only reading, analysis and writing are timed.
  const std::string text = AnalysisFileText();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "dorvex-analysis-benchmark.xlsx";
  std::size_t refused = 0;
  for (auto _ : state) {
    // std::get throws bad_variant_access if the text were refused, which ends the run instead of
    // timing a failure.
    const std::vector<AnalysisRow> rows =
        AnalyseSamples(std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(text)));
    refused = 0;
    // The count from the last iteration is judged after the loop, so the workbook file is removed
    // first.
    for (const AnalysisRow& row : rows) refused += !row.problem.empty();
    // A write failure stops the iterations, since later ones would only repeat it.
    if (const auto failure = WriteAnalysisWorkbook(path, {"benchmark.csv", {}}, rows)) {
      state.SkipWithError(failure->c_str());
      break;
    }
  }
  std::filesystem::remove(path);
  if (refused != 0) state.SkipWithError("some samples were not analysed");
  state.counters["samples"] = kSamples;
}

// The same samples as a spreadsheet keeps them: the header and the names as
// shared strings, every other field a number cell.
std::filesystem::path SamplesWorkbook() {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "dorvex-analysis-benchmark-samples.xlsx";
  // The CSV reader splits the same text into fields, so both benchmarks read identical samples.
  const auto records = std::get<std::vector<FieldRecord>>(ReadCsvRecords(AnalysisFileText()));
  lxw_workbook* workbook = workbook_new(path.string().c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  for (std::size_t row = 0; row < records.size(); ++row) {
    const std::vector<std::string>& fields = records[row].fields;
    for (std::size_t column = 0; column < fields.size(); ++column) {
      const auto r = static_cast<lxw_row_t>(row);
      const auto c = static_cast<lxw_col_t>(column);
      // Row 0 is the header and column 0 the names, written as strings. Every other field goes
      // through strtod, so its cell holds a number rather than text.
      if (row == 0 || column == 0) {
        worksheet_write_string(sheet, r, c, fields[column].c_str(), nullptr);
      } else {
        worksheet_write_number(sheet, r, c, std::strtod(fields[column].c_str(), nullptr), nullptr);
      }
    }
  }
  // The file is only written when the workbook is closed.
  workbook_close(workbook);
  return path;
}

void WorkbookOf10000Samples(benchmark::State& state) {
  // The sample workbook is built once, outside the loop, so only reading is timed.
  const std::filesystem::path path = SamplesWorkbook();
  std::size_t read = 0;
  for (auto _ : state) {
    const auto samples = ReadAnalysisWorkbook(path);
    read = std::get<std::vector<AnalysisSample>>(samples).size();
  }
  std::filesystem::remove(path);
  if (read != kSamples) state.SkipWithError("the samples were not all read");
  state.counters["samples"] = kSamples;
}

// dorvex-table --analysis samples.xlsx --xlsx results.xlsx without the process.
void Workbook10000SamplesToWorkbook(benchmark::State& state) {
  const std::filesystem::path samples = SamplesWorkbook();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "dorvex-analysis-benchmark.xlsx";
  for (auto _ : state) {
    const std::vector<AnalysisRow> rows =
        AnalyseSamples(std::get<std::vector<AnalysisSample>>(ReadAnalysisWorkbook(samples)));
    // A short read is flagged, but the iteration still goes on to write the workbook.
    if (rows.size() != kSamples) state.SkipWithError("the samples were not all read");
    if (const auto failure = WriteAnalysisWorkbook(path, {"benchmark.xlsx", {}}, rows)) {
      state.SkipWithError(failure->c_str());
      break;
    }
  }
  std::filesystem::remove(samples);
  std::filesystem::remove(path);
  state.counters["samples"] = kSamples;
}

}  // namespace

// Each benchmark reports milliseconds, to compare against the 2 s goal.
void RegisterAnalysisBenchmarks() {
  benchmark::RegisterBenchmark("Analysis/File10000SamplesToWorkbook", AnalysisFileToWorkbook)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Analysis/Workbook10000SamplesRead", WorkbookOf10000Samples)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Analysis/Workbook10000SamplesToWorkbook",
                               Workbook10000SamplesToWorkbook)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace dorvex::bench
