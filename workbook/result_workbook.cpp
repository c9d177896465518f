/*
 * Builds a result workbook with one sheet per run, numbered from 1. The cell formats are added
 * once per workbook and shared by every sheet: a bold one for labels, a date one for the run's
 * time, and one number format per result column, indexed like kResultColumns. Each sheet holds the
 * run's conditions, then the header at kHeaderRow, then one row per SweepRow taken through the
 * run's callback. Progress is counted after each row. WriteResultWorkbook wraps MakeResultWorkbook
 * so the workbook is made at a temporary path before being put in place.
 */
#include "workbook/result_workbook.h"

#include <array>

#include "report/result_columns.h"
#include "run/input_table.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::LocalDateTime;
using workbook_writing::ProgressCount;
using workbook_writing::Writing;

// Conditions first, one to a row, then an empty row and the header.
constexpr lxw_row_t kConditionRows = 8;
// The header sits below the condition rows and one empty row, at row 9.
constexpr lxw_row_t kHeaderRow = kConditionRows + 1;
constexpr double kColumnWidth = 20;

// The list shows a column with as many decimals whatever the value's size;
// a spreadsheet format shows them the same way in any locale.
std::string NumberFormatOf(const ResultColumn& column) {
  // A file-only column keeps the general format; any other shows a fixed number of decimals, so 3
  // decimals give "0.000".
  if (column.role == ColumnRole::FileOnly) return "General";
  return "0." + std::string(static_cast<std::size_t>(column.shapeFromOne.decimals), '0');
}

// Checked at compile time: a column with different decimals below one and from one could not be
// shown by the single format NumberFormatOf builds.
static_assert(
    [] {
      for (const ResultColumn& column : kListColumns) {
        if (column.shapeBelowOne.decimals != column.shapeFromOne.decimals) return false;
      }
      return true;
    }(),
    "one number format per column shows the list's decimals");

// Formats made once per workbook and used on every sheet. A null entry is a format that could not
// be added; its cells are written with the default format.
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

// A string_view need not end in a terminator, so captions and titles are copied into a string
// before c_str() is passed to the library.
std::string Text(std::string_view view) { return std::string(view); }

// The conditions as the run read them: each input as the number the run read
// (a Ksp that is not a number stays text), the separator and the time.
void WriteConditions(lxw_worksheet* sheet, const RunConditions& conditions, const Formats& formats,
                     Writing& writing) {
  writing.Check(worksheet_write_string(sheet, 0, 0, "計算日時", formats.bold));
  lxw_datetime started = LocalDateTime(conditions.startedAt);
  writing.Check(worksheet_write_datetime(sheet, 0, 1, &started, formats.dateTime));
  for (const InputDescription& input : kInputs) {
    // Each input's row is its index plus one, below the time at row 0. The separator takes row 7
    // (kConditionRows − 1), so an input of index 6 would share its row.
    const std::size_t index = InputIndex(input.field);
    const auto row = static_cast<lxw_row_t>(index + 1);
    writing.Check(worksheet_write_string(sheet, row, 0, Text(input.caption).c_str(), formats.bold));
    // An input the run did not read as a number is written as the text that was typed, found at
    // the same index.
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
  // Runs are numbered from 1, so the third run's sheet is named "計算 3".
  const std::string name = "計算 " + std::to_string(number);
  lxw_worksheet* sheet =
      writing.Check(workbook_add_worksheet(workbook, name.c_str()), "cannot add a sheet");
  if (sheet == nullptr) return;
  // One width is set for every result column.
  writing.Check(worksheet_set_column(sheet, 0, kResultColumns.size() - 1, kColumnWidth, nullptr));
  // Rows are written in order: the workbook keeps only the current one.
  WriteConditions(sheet, run.conditions, formats, writing);
  for (std::size_t column = 0; column < kResultColumns.size(); ++column) {
    writing.Check(worksheet_write_string(sheet, kHeaderRow, static_cast<lxw_col_t>(column),
                                         Text(kResultColumns[column].title).c_str(), formats.bold));
  }
  worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
  // run.row is called with indexes 0 to rowCount − 1 in order.
  for (std::size_t index = 0; index < run.rowCount && !writing.Failed(); ++index) {
    const SweepRow& row = run.row(index);
    const auto sheetRow = static_cast<lxw_row_t>(kHeaderRow + 1 + index);
    for (std::size_t column = 0; column < kResultColumns.size(); ++column) {
      // Each column names the SweepRow member it shows, read through a pointer to member, and uses
      // its own number format from Formats.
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
                                              const WorkbookProgress& progress) {
  // The rows of all runs are summed so the progress total covers the whole workbook.
  std::size_t rowCount = 0;
  for (const WorkbookRun& run : runs) rowCount += run.rowCount;
  return workbook_writing::MakeWorkbook(
      path, rowCount, progress,
      [&](lxw_workbook* workbook, Writing& writing, ProgressCount& count) {
        const Formats formats = AddFormats(workbook, writing);
        // Once writing has failed, no further sheet is added.
        for (std::size_t i = 0; i < runs.size() && !writing.Failed(); ++i) {
          WriteRun(workbook, i + 1, runs[i], formats, writing, count);
        }
      });
}

std::optional<std::string> WriteResultWorkbook(const std::filesystem::path& path,
                                               std::span<const WorkbookRun> runs,
                                               const WorkbookProgress& progress) {
  // The workbook is made at the temporary path that ReplaceWhole gives, so the file at path is
  // replaced whole or not at all.
  return workbook_writing::ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    return MakeResultWorkbook(temporary, runs, progress);
  });
}

}  // namespace dorvex
