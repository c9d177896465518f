#pragma once

#include <cstddef>
#include <functional>

namespace dorvex {

// A million rows take seconds to write: a workbook's progress hears how many
// rows of how many are written, now and then and once all are, which is
// before the workbook is compressed into its file, a step as long again that
// tells nothing until it ends. It returns false to stop the writing: the
// workbook is then not made.
using WorkbookProgress = std::function<bool(std::size_t rowsWritten, std::size_t rowCount)>;

}  // namespace dorvex
