#pragma once

#include <xlsxwriter.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "workbook/workbook_progress.h"

// What every workbook of the program is written with; used inside workbook/
// only, the one place that sees libxlsxwriter.
namespace dorvex::workbook_writing {

// The first failure of a libxlsxwriter call, kept while the rest are skipped.
class Writing {
 public:
  void Check(lxw_error error) {
    if (error != LXW_NO_ERROR && !failure_) failure_ = lxw_strerror(error);
  }
  template <class T>
  T* Check(T* made, const char* what) {
    if (made == nullptr && !failure_) failure_ = what;
    return made;
  }
  void Fail(const char* why) {
    if (!failure_) failure_ = why;
  }
  bool Failed() const { return failure_.has_value(); }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  std::optional<std::string> failure_;
};

// Counts the rows written and tells the listener now and then; a listener
// that says stop fails the writing, which ends it.
class ProgressCount {
 public:
  ProgressCount(std::size_t rowCount, const WorkbookProgress& progress, Writing& writing)
      : progress_(progress), writing_(writing), rowCount_(rowCount) {}
  void RowWritten();
  // Tells the rows written so far, unless they were told already.
  void Tell();

 private:
  const WorkbookProgress& progress_;
  Writing& writing_;
  std::size_t rowCount_;
  std::size_t written_ = 0;
  std::optional<std::size_t> told_;
};

// A time as a workbook's cell holds it: the user's local time.
lxw_datetime LocalDateTime(std::chrono::system_clock::time_point time);

// Fills a workbook: its sheets, each written row by row in order, for the
// workbook keeps only the current row.
using WorkbookFill = std::function<void(lxw_workbook*, Writing&, ProgressCount&)>;

// Makes the workbook `fill` fills at path, its numbers written with "."
// whatever the user's locale, telling progress from none of rowCount rows
// written to all of them, and stopping where progress says so. Returns why
// it failed, or nothing.
std::optional<std::string> MakeWorkbook(const std::filesystem::path& path, std::size_t rowCount,
                                        const WorkbookProgress& progress, const WorkbookFill& fill);

// Makes a file through `make` beside path and puts it in path's place only
// when it is whole: an existing file is never left half replaced.
std::optional<std::string> ReplaceWhole(
    const std::filesystem::path& path,
    const std::function<std::optional<std::string>(const std::filesystem::path&)>& make);

}  // namespace dorvex::workbook_writing
