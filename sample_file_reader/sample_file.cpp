/*
 * Reads an analysis file from disk into its samples, the content's problem, or the system's reason
 * for not reading it. ReadSampleFile chooses the reader with IsAnalysisWorkbook: a workbook goes
 * to the workbook reader when the build has one, and any other file is read whole as bytes and
 * parsed as CSV. Widened lifts either reader's two-way result into the three-way SampleFileRead.
 */
#include "sample_file_reader/sample_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#if defined(DORVEX_HAS_WORKBOOK)
#include "workbook/analysis_workbook_reading.h"
#endif

namespace dorvex {
namespace {

// The streams keep no reason of their own; the C library's errno is the
// system's.
std::error_code LastSystemError() {
  // A failure that left errno at zero is still reported as an I/O error, never as success.
  if (errno == 0) return std::make_error_code(std::errc::io_error);
  return std::error_code(errno, std::generic_category());
}

std::variant<std::string, UnreadableFile> ReadWhole(const std::filesystem::path& path) {
  // Cleared first, so that a zero afterwards means the stream failed without the system setting a
  // reason.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) return UnreadableFile{LastSystemError()};
  // Binary mode keeps CR LF and a byte order mark as they are, for the CSV reader to handle.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return UnreadableFile{LastSystemError()};
  return text;
}

SampleFileRead Widened(std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> read) {
  return std::visit([](auto&& alternative) -> SampleFileRead { return std::move(alternative); },
                    std::move(read));
}

SampleFileRead ReadWorkbook([[maybe_unused]] const std::filesystem::path& path) {
#if defined(DORVEX_HAS_WORKBOOK)
  return Widened(ReadAnalysisWorkbook(path));
#else
  return AnalysisFileProblem{
      0, "this build reads no .xlsx files (it was built without libxlsxwriter)"};
#endif
}

}  // namespace

std::filesystem::path PathOf(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

SampleFileRead ReadSampleFile(const std::filesystem::path& path) {
  if (IsAnalysisWorkbook(path)) return ReadWorkbook(path);
  std::variant<std::string, UnreadableFile> text = ReadWhole(path);
  if (auto* unreadable = std::get_if<UnreadableFile>(&text)) return *unreadable;
  return Widened(ReadAnalysisFile(std::get<std::string>(text)));
}

}  // namespace dorvex
