/*
 * Builds the dosing table's columns as one compile-time array with the delivery columns last, so
 * that DosingColumns can return either the whole array or the part before them. It also writes the
 * titration table as CSV and as aligned text: the sample's name first, then one field for each of
 * kTitrationColumns. Text lines pad names to the width that TitrationNameWidth gives, so the
 * header and every line must be written with that same width.
 */
#include "report/dosing_table.h"

#include <algorithm>

#include "report/csv_line.h"
#include "report/sample_table.h"
#include "report/water_text.h"

namespace dorvex {
namespace {

// The results' columns and the delivery's after them, as one table.
constexpr auto kAllDosingColumns = [] {
  // Built in a constant-evaluated lambda, which is why the array is value-initialized before the
  // two copies fill it.
  std::array<DosingColumn, kDosingResultColumns.size() + kDosingDeliveryColumns.size()> all{};
  std::copy(kDosingResultColumns.begin(), kDosingResultColumns.end(), all.begin());
  std::copy(kDosingDeliveryColumns.begin(), kDosingDeliveryColumns.end(),
            all.begin() + kDosingResultColumns.size());
  return all;
}();

// Checked at compile time: no column of either table asks for more decimals than kMaxTextDecimals.
static_assert(
    [] {
      for (const DosingColumn& column : kAllDosingColumns) {
        if (column.text.decimals > kMaxTextDecimals) return false;
      }
      for (const TitrationColumn& column : kTitrationColumns) {
        if (column.text.decimals > kMaxTextDecimals) return false;
      }
      return true;
    }(),
    "every number of the tables fits its text buffer");

}  // namespace

// Because the delivery columns come last, dropping them is just a shorter prefix of the same
// array.
std::span<const DosingColumn> DosingColumns(bool withDelivery) {
  return std::span<const DosingColumn>(kAllDosingColumns)
      .first(withDelivery ? kAllDosingColumns.size() : kDosingResultColumns.size());
}

// For example, the target ClosedCcpp with value 3 gives "CCPP closed 3 mg/L CaCO3", its number
// written as AppendCsvNumber writes it. A goal missing from kDosingGoals gives an empty string.
std::string TargetText(const water::DosingTarget& target) {
  for (const DosingGoalName& name : kDosingGoals) {
    if (name.goal != target.goal) continue;
    std::string text(name.title);
    text.push_back(' ');
    AppendCsvNumber(text, target.value);
    if (!name.unit.empty()) text.append(" ").append(name.unit);
    return text;
  }
  return {};
}

std::string TitrationCsvHeader() {
  std::string header(kAnalysisNameColumn);
  for (const TitrationColumn& column : kTitrationColumns) {
    header.append(",").append(column.csvName);
  }
  return header.append("\r\n");
}

void AppendTitrationCsvLine(std::string& csv, const TitrationRow& row) {
  // Only the name can need quoting; each number is written through AppendCsvNumber.
  AppendCsvText(csv, row.name);
  for (const TitrationColumn& column : kTitrationColumns) {
    csv.push_back(',');
    AppendCsvNumber(csv, column.value(row.point));
  }
  csv.append("\r\n");
}

std::size_t TitrationNameWidth(std::span<const TitrationRow> rows) {
  std::size_t width = kAnalysisNameColumn.size();
  // The width is counted with CharacterCount, the same measure AppendTitrationTextLine pads by. It
  // is never less than the header's name title.
  for (const TitrationRow& row : rows) width = std::max(width, CharacterCount(row.name));
  return width;
}

std::string TitrationTextHeader(std::size_t nameWidth) {
  std::string header(kAnalysisNameColumn);
  // nameWidth must be at least the title's length, which every TitrationNameWidth result is;
  // otherwise this size_t subtraction wraps.
  header.append(nameWidth - kAnalysisNameColumn.size(), ' ');
  for (const TitrationColumn& column : kTitrationColumns) {
    AppendRightAligned(header, sample_table::NameWithUnit(column), sample_table::WidthOf(column));
  }
  header.push_back('\n');
  return header;
}

void AppendTitrationTextLine(std::string& text, const TitrationRow& row, std::size_t nameWidth,
                             std::string_view decimalSeparator) {
  text.append(row.name);
  // nameWidth must be at least this name's CharacterCount, as it is when it comes from
  // TitrationNameWidth over the same rows.
  text.append(nameWidth - CharacterCount(row.name), ' ');
  for (const TitrationColumn& column : kTitrationColumns) {
    TextField field = column.text;
    // The column's own width is replaced by WidthOf, the width the header uses, so each number
    // sits under its title.
    field.width = sample_table::WidthOf(column);
    AppendNumber(text, column.value(row.point), field, decimalSeparator);
  }
  text.push_back('\n');
}

}  // namespace dorvex
