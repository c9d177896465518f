#pragma once

#include <string_view>
#include <vector>

#include "ui/result_list/result_list_model.h"

class QMimeData;

namespace dorvex {

// The clipboard contents for the given lines: as plain text the lines exactly
// as shown, one per row; as an HTML table a header row of the columns'
// titles, then one row per line with its five field texts in five cells,
// unpadded, so that a spreadsheet pastes them into five columns of numbers
// under their titles. The cells are written with the decimal separator
// of the user's number settings now, the one the spreadsheet reads them in.
QMimeData* SpreadsheetMimeData(const ResultListModel& results, const std::vector<RowRange>& rows,
                               std::string_view decimalSeparator);

}  // namespace dorvex
