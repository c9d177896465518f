/*
 * MakeWorkbook opens a constant-memory libxlsxwriter workbook, reports progress before and after
 * the caller's fill, and closes it whether or not writing failed. ProgressCount reports every
 * 16384 rows and turns a listener's false into a Writing failure. ReplaceWhole builds the file at
 * a randomly suffixed path beside the target and renames it into place.
 */
#include "workbook/workbook_writing.h"

#include <ctime>
#include <random>
#include <system_error>

#include "workbook/c_numeric_locale.h"

namespace dorvex::workbook_writing {
namespace {

// 2^14 = 16384 rows between reports.
constexpr std::size_t kRowsBetweenProgress = std::size_t{1} << 14;

}  // namespace

void ProgressCount::RowWritten() {
  if (++written_ % kRowsBetweenProgress == 0) Tell();
}

void ProgressCount::Tell() {
  // told_ starts empty, so the first Tell reports 0 rows; a count already told is not told again,
  // for example a final Tell after exactly 16384 rows.
  if (!progress_ || told_ == written_) return;
  told_ = written_;
  if (!progress_(written_, rowCount_)) writing_.Fail("stopped before it was written");
}

lxw_datetime LocalDateTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     static_cast<double>(local.tm_sec)};
}

std::optional<std::string> MakeWorkbook(const std::filesystem::path& path, std::size_t rowCount,
                                        const WorkbookProgress& progress,
                                        const WorkbookFill& fill) {
  // Lives until return, so workbook_close also runs under it.
  const CNumericLocale numbersWithPoints;
  // A run of a million rows would otherwise be held whole in memory.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt(path.string().c_str(), &options);
  if (workbook == nullptr) return "cannot start the workbook";
  Writing writing;
  ProgressCount count(rowCount, progress, writing);
  count.Tell();
  fill(workbook, writing, count);
  // Skipped after a failure, so a stopped run never reports all rows written.
  if (!writing.Failed()) count.Tell();
  // Closed in any case, for it also frees the workbook and its temporary
  // files; a stopped workbook is then thrown away.
  writing.Check(workbook_close(workbook));
  return writing.Failure();
}

std::optional<std::string> ReplaceWhole(
    const std::filesystem::path& path,
    const std::function<std::optional<std::string>(const std::filesystem::path&)>& make) {
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(std::random_device{}());
  std::optional<std::string> failure = make(temporary);
  std::error_code error;
  if (!failure) {
    std::filesystem::rename(temporary, path, error);
    if (error) failure = error.message();
  }
  // Removes the temporary after a failed make or a failed rename; an error from the removal itself
  // is not reported.
  if (failure) std::filesystem::remove(temporary, error);
  return failure;
}

}  // namespace dorvex::workbook_writing
