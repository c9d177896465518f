#include "workbook/result_workbook.h"

#include <xlsxwriter.h>

#include <array>
#include <ctime>
#include <random>
#include <system_error>

#include "report/result_columns.h"
#include "run/input_table.h"
#include "workbook/c_numeric_locale.h"

namespace dorvex {
namespace {

// Conditions first, one to a row, then an empty row and the header.
constexpr lxw_row_t kConditionRows = 8;
constexpr lxw_row_t kHeaderRow = kConditionRows + 1;
constexpr double kColumnWidth = 20;
constexpr std::size_t kRowsBetweenProgress = std::size_t{1} << 14;

// The list shows a column with as many decimals whatever the value's size;
// a spreadsheet format shows them the same way in any locale.
std::string NumberFormatOf(const ResultColumn& column) {
  if (column.role == ColumnRole::FileOnly) return "General";
  return "0." + std::string(static_cast<std::size_t>(column.shapeFromOne.decimals), '0');
}

static_assert(
    [] {
      for (const ResultColumn& column : kListColumns) {
        if (column.shapeBelowOne.decimals != column.shapeFromOne.decimals) return false;
      }
      return true;
    }(),
    "one number format per column shows the list's decimals");

lxw_datetime LocalDateTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     static_cast<double>(local.tm_sec)};
}

// Counts the rows written over all the runs and tells the listener.
class ProgressCount {
 public:
  ProgressCount(std::span<const WorkbookRun> runs, const WorkbookProgress& progress)
      : progress_(progress) {
    for (const WorkbookRun& run : runs) rowCount_ += run.rowCount;
  }
  void RowWritten() {
    if (++written_ % kRowsBetweenProgress == 0) Tell();
  }
  void Tell() const {
    if (progress_) progress_(written_, rowCount_);
  }

 private:
  const WorkbookProgress& progress_;
  std::size_t rowCount_ = 0;
  std::size_t written_ = 0;
};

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
  bool Failed() const { return failure_.has_value(); }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  std::optional<std::string> failure_;
};

struct Formats {
  lxw_format* bold;
  lxw_format* dateTime;
  std::array<lxw_format*, kResultColumns.size()> columns;
};

Formats AddFormats(lxw_workbook* workbook, Writing& writing) {
  Formats formats{};
  formats.bold = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
  if (formats.bold) format_set_bold(formats.bold);
  formats.dateTime = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
  if (formats.dateTime) format_set_num_format(formats.dateTime, "yyyy-mm-dd hh:mm:ss");
  for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
    formats.columns[i] = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
    if (formats.columns[i]) {
      format_set_num_format(formats.columns[i], NumberFormatOf(kResultColumns[i]).c_str());
    }
  }
  return formats;
}

std::string Text(std::string_view view) { return std::string(view); }

// The conditions as the run read them: each input as the number the run read
// (a Ksp that is not a number stays text), the separator and the time.
void WriteConditions(lxw_worksheet* sheet, const RunConditions& conditions, const Formats& formats,
                     Writing& writing) {
  writing.Check(worksheet_write_string(sheet, 0, 0, "計算日時", formats.bold));
  lxw_datetime started = LocalDateTime(conditions.startedAt);
  writing.Check(worksheet_write_datetime(sheet, 0, 1, &started, formats.dateTime));
  for (const InputDescription& input : kInputs) {
    const std::size_t index = InputIndex(input.field);
    const auto row = static_cast<lxw_row_t>(index + 1);
    writing.Check(worksheet_write_string(sheet, row, 0, Text(input.caption).c_str(), formats.bold));
    if (const auto value = InputValue(conditions.inputs, input.field)) {
      writing.Check(worksheet_write_number(sheet, row, 1, *value, nullptr));
    } else {
      writing.Check(
          worksheet_write_string(sheet, row, 1, conditions.inputTexts[index].c_str(), nullptr));
    }
  }
  writing.Check(worksheet_write_string(sheet, kConditionRows - 1, 0, "小数点", formats.bold));
  writing.Check(worksheet_write_string(sheet, kConditionRows - 1, 1,
                                       conditions.decimalSeparator.c_str(), nullptr));
}

void WriteRun(lxw_workbook* workbook, std::size_t number, const WorkbookRun& run,
              const Formats& formats, Writing& writing, ProgressCount& progress) {
  const std::string name = "計算 " + std::to_string(number);
  lxw_worksheet* sheet =
      writing.Check(workbook_add_worksheet(workbook, name.c_str()), "cannot add a sheet");
  if (sheet == nullptr) return;
  writing.Check(worksheet_set_column(sheet, 0, kResultColumns.size() - 1, kColumnWidth, nullptr));
  // Rows are written in order: the workbook keeps only the current one.
  WriteConditions(sheet, run.conditions, formats, writing);
  for (std::size_t column = 0; column < kResultColumns.size(); ++column) {
    writing.Check(worksheet_write_string(sheet, kHeaderRow, static_cast<lxw_col_t>(column),
                                         Text(kResultColumns[column].title).c_str(), formats.bold));
  }
  worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
  for (std::size_t index = 0; index < run.rowCount && !writing.Failed(); ++index) {
    const SweepRow& row = run.row(index);
    const auto sheetRow = static_cast<lxw_row_t>(kHeaderRow + 1 + index);
    for (std::size_t column = 0; column < kResultColumns.size(); ++column) {
      writing.Check(worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(column),
                                           row.*kResultColumns[column].value,
                                           formats.columns[column]));
    }
    progress.RowWritten();
  }
}

}  // namespace

std::optional<std::string> MakeResultWorkbook(const std::filesystem::path& path,
                                              std::span<const WorkbookRun> runs,
                                              const WorkbookProgress& listener) {
  const CNumericLocale numbersWithPoints;
  // A run of a million rows would otherwise be held whole in memory.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt(path.string().c_str(), &options);
  if (workbook == nullptr) return "cannot start the workbook";
  Writing writing;
  const Formats formats = AddFormats(workbook, writing);
  ProgressCount progress(runs, listener);
  progress.Tell();
  for (std::size_t i = 0; i < runs.size() && !writing.Failed(); ++i) {
    WriteRun(workbook, i + 1, runs[i], formats, writing, progress);
  }
  // Closed in any case, for it also frees the workbook.
  writing.Check(workbook_close(workbook));
  if (!writing.Failed()) progress.Tell();
  return writing.Failure();
}

namespace {

// Writes through write into a new file beside path and puts it in path's
// place only when it is whole: an existing file is never left half replaced.
std::optional<std::string> ReplaceWhole(
    const std::filesystem::path& path,
    const std::function<std::optional<std::string>(const std::filesystem::path&)>& write) {
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(std::random_device{}());
  std::optional<std::string> failure = write(temporary);
  std::error_code error;
  if (!failure) {
    std::filesystem::rename(temporary, path, error);
    if (error) failure = error.message();
  }
  if (failure) std::filesystem::remove(temporary, error);
  return failure;
}

}  // namespace

std::optional<std::string> WriteResultWorkbook(const std::filesystem::path& path,
                                               std::span<const WorkbookRun> runs,
                                               const WorkbookProgress& progress) {
  return ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    return MakeResultWorkbook(temporary, runs, progress);
  });
}

}  // namespace dorvex
