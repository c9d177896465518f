#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/equilibrium.h"
#include "run/run_conditions.h"
#include "workbook/workbook_progress.h"

namespace dorvex {

// One run's part of a workbook: its conditions and its rows, read one by one
// in order, so that the list's rows need not be copied for it.
struct WorkbookRun {
  RunConditions conditions;
  std::size_t rowCount = 0;
  std::function<const SweepRow&(std::size_t)> row;
};

// Writes the runs to path as an Excel workbook (.xlsx), one sheet per run: the
// run's conditions at the top, then a header row of the columns' titles and
// one row per pH, every cell a number holding the row's double and shown
// with the list's decimals. Spreadsheets read such cells as numbers in every
// locale, which they do not for the numbers of a CSV file; each reads back
// as the very double of the row where libxlsxwriter is built with its own
// number writer (scripts/build-xlsxwriter), and to 16 significant digits
// with Debian's build. The file is replaced whole or not at all. Returns why
// it failed, or nothing; progress, where given, hears how far it got.
std::optional<std::string> WriteResultWorkbook(const std::filesystem::path& path,
                                               std::span<const WorkbookRun> runs,
                                               const WorkbookProgress& progress = {});

// The same workbook made at path itself, for a caller that puts it in place
// whole its own way (the window copies it through its one file writer).
std::optional<std::string> MakeResultWorkbook(const std::filesystem::path& path,
                                              std::span<const WorkbookRun> runs,
                                              const WorkbookProgress& progress = {});

}  // namespace dorvex
