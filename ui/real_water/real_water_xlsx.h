#pragma once

#include <QString>

#include <optional>

namespace dorvex {

class RealWaterRowsModel;

// Writes the rows of a real-water sweep to path as an Excel workbook: one
// sheet, the table's column titles, then every row's numbers as numbers, so
// that a spreadsheet computes with them whatever its number settings. Whole
// or not at all, as every file the program writes; returns why it failed, in
// Japanese, or nothing.
std::optional<QString> WriteRealWaterXlsx(const RealWaterRowsModel& rows, const QString& path);

}  // namespace dorvex
