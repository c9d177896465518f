#pragma once

#include <cstddef>
#include <functional>

namespace dorvex {

// A million rows take seconds to write: a workbook's progress hears how many
// rows of how many are written, now and then and once all are.
using WorkbookProgress = std::function<void(std::size_t rowsWritten, std::size_t rowCount)>;

}  // namespace dorvex
