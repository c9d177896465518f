#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "report/analysis_columns.h"
#include "sample_files/analysis_file.h"

namespace dorvex {

// A file the system would not read, and its reason.
struct UnreadableFile {
  std::error_code error;
};

// The samples of a file, why its content is no analysis file, or why it could
// not be read at all.
using SampleFileRead =
    std::variant<std::vector<AnalysisSample>, AnalysisFileProblem, UnreadableFile>;

// A path as typed (UTF-8), on every system.
std::filesystem::path PathOf(std::string_view text);

// Reads the samples of the file at `path` by the reader of its kind: a
// workbook (IsAnalysisWorkbook) as one, any other file as CSV.
SampleFileRead ReadSampleFile(const std::filesystem::path& path);

}  // namespace dorvex
