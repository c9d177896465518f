#pragma once

#include <QString>

#include <optional>

#include "workbook/result_workbook.h"

namespace dorvex {

class ResultListModel;

// Writes the list's runs to path as an Excel workbook, one sheet per run
// (MakeResultWorkbook), whole or not at all. progress hears how many rows of
// how many are written. Returns why it failed, in Japanese, or nothing when
// the file is written.
std::optional<QString> WriteListWorkbook(const ResultListModel& results,
                                         const WorkbookProgress& progress, const QString& path);

}  // namespace dorvex
