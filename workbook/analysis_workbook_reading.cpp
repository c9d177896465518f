#include "workbook/analysis_workbook_reading.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "workbook/detail/zip_archive.h"
#include "workbook/sheet_reading.h"

namespace dorvex {
namespace {

// A workbook of samples is compressed, so a file larger than a member may
// inflate to is not one this program could read anyway.
constexpr std::uintmax_t kMaxFileBytes = detail::kMaxMemberBytes;

}  // namespace

std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisWorkbook(
    const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return AnalysisFileProblem{0, "the file cannot be read"};
  if (size > kMaxFileBytes) {
    return AnalysisFileProblem{
        0, "the workbook is too large to read: " + std::to_string(size) + " bytes"};
  }
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return AnalysisFileProblem{0, "the file cannot be read"};
  return ReadAnalysisWorkbookBytes(bytes);
}

std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisWorkbookBytes(
    std::string_view bytes) {
  auto read = ReadFirstWorksheet(bytes);
  if (auto* error = std::get_if<WorkbookReadError>(&read)) {
    return AnalysisFileProblem{0, std::move(error->problem)};
  }
  auto& records = std::get<std::vector<FieldRecord>>(read);
  if (records.empty()) return ReadAnalysisRecords(records);
  // A sheet keeps no empty cells at the end of a row, where a CSV line keeps
  // its empty fields: each row is made as wide as the header. The header is
  // checked first, so that only one of the few right widths is made.
  auto header = ReadAnalysisRecords(std::span(records).first(1));
  if (std::holds_alternative<AnalysisFileProblem>(header)) return header;
  const std::size_t width = records.front().fields.size();
  for (FieldRecord& record : records) {
    record.fields.resize(std::max(width, record.fields.size()));
  }
  return ReadAnalysisRecords(records);
}

}  // namespace dorvex
