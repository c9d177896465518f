#pragma once

#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

#include "sample_files/analysis_file.h"

namespace dorvex {

// Reads the samples of an analysis file kept as an .xlsx workbook: the first
// worksheet, whose first row with something in it is the header, read as
// ReadAnalysisRecords reads a CSV file's records, its row numbers for lines.
// An empty cell is an empty field; a row ends where the header does unless
// it has something further right. A file that is no workbook, a damaged or
// encrypted one, or one without a worksheet is the file's problem (line 0).
std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisWorkbook(
    const std::filesystem::path& path);

// ReadAnalysisWorkbook of the file's bytes.
std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisWorkbookBytes(
    std::string_view bytes);

}  // namespace dorvex
