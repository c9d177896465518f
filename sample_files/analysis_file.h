#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/analysis_columns.h"
#include "sample_files/field_record.h"
#include "water/water_analysis.h"

namespace dorvex {

// Why a whole analysis file cannot be read: its CSV or its workbook, its
// header (an unknown, repeated or missing column) or no header at all.
// Line 0: the file as such.
struct AnalysisFileProblem {
  std::size_t line = 0;
  std::string problem;
};

// Reads an analysis file (CSV, a header row naming the columns of
// kAnalysisInputColumns and kAnalysisNameColumn in any order, then one
// sample a row). Numbers are read with "." as the decimal separator, for a
// file is not typed in the user's settings. A row with a field that is not a
// number, one outside its column's range (water/'s limits: a negative
// amount, a temperature outside 0–100 °C, a pH outside 0–14, no calcium or
// alkalinity), or a count of fields other than the header's
// keeps the other rows: its problem names the column and the text as typed.
std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisFile(
    std::string_view text);

// The samples of an analysis file however it was stored: its first record
// the header, each one after it a sample, read as ReadAnalysisFile reads
// them. A CSV file and a workbook's sheet both come this way, so that a
// sample means the same and is refused for the same reasons in either.
std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisRecords(
    std::span<const FieldRecord> records);

// Whether an analysis file is read as an .xlsx workbook (its name ends in
// .xlsx, in any case) rather than as CSV: the one place that decides.
bool IsAnalysisWorkbook(const std::filesystem::path& path);

// Reads one sample from its name and its fields as typed, by
// AnalysisInputIndex, with the numbers' decimal separator: a file's ".", or
// the user's for a sample typed in the window. The limits and the problems
// are a file row's (see ReadAnalysisFile); its line is left 0.
AnalysisSample ReadAnalysisSample(std::string name,
                                  std::array<std::string, kAnalysisInputCount> texts,
                                  std::string_view decimalSeparator);

// The water a sample read without a problem describes.
water::WaterAnalysis WaterAnalysisOf(const AnalysisSample& sample);

}  // namespace dorvex
