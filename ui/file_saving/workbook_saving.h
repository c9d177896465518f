#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ui/file_saving/save_progress.h"
#include "workbook/workbook_progress.h"

namespace dorvex {

// Makes a workbook at a path of its own (MakeResultWorkbook or
// MakeWaterWorkbook over the window's rows), telling progress its rows;
// returns why it failed, in libxlsxwriter's words.
using WorkbookMaker = std::function<std::optional<std::string>(
    const std::filesystem::path& scratchPath, const WorkbookProgress& progress)>;

// Saves the workbook make makes at path, whole or not at all
// (SaveWholeFileMadeAt), telling progress its steps as they come: the rows
// written, the compression libxlsxwriter does when it closes the workbook,
// and the copy into place. Returns why it failed, in Japanese, or nothing.
std::optional<QString> SaveWorkbook(const QString& path, const WorkbookMaker& make,
                                    SaveProgress& progress);

}  // namespace dorvex
