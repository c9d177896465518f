/*
 * Formats real-water numbers as aligned text for people. AppendNumber renders with std::to_chars
 * into a stack buffer, puts the user's separator in place of the point and right-aligns through
 * AppendRightAligned, which counts UTF-8 characters, not bytes; the sweep and CCPP writers walk
 * the column tables with it.
 */
#include "report/water_text.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "report/water_columns.h"

namespace dorvex {
namespace {

// A CCPP line's name is padded to this many characters, so that the numbers
// stand one under the other.
constexpr std::size_t kCcppNameWidth = 20;

// Any double in fixed notation has at most 309 digits before the point.
constexpr std::size_t kNumberCapacity = 1 + 309 + 1 + kMaxTextDecimals;

template <const auto& Columns>
constexpr bool DecimalsFit() {
  for (const auto& column : Columns) {
    if (column.text.decimals > kMaxTextDecimals) return false;
  }
  return true;
}
// A column asking for more decimals than kMaxTextDecimals could overrun kNumberCapacity, so it
// fails to compile instead.
static_assert(DecimalsFit<kWaterSweepColumns>() && DecimalsFit<kCcppColumns>(),
              "every number of the tables fits its text buffer");
static_assert(
    [] {
      for (const CcppColumn& column : kCcppColumns) {
        if (column.textName.size() >= kCcppNameWidth) return false;
      }
      return true;
    }(),
    "every CCPP name leaves a space before its number");

template <class Row>
std::string NameWithUnit(const WaterColumn<Row>& column) {
  std::string text(column.textName);
  if (!column.unit.empty()) text.append(" ").append(column.unit);
  return text;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t characters = 0;
  // Counts every byte that is not a continuation byte (10xxxxxx): "℃" is three bytes and one
  // character.
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

void AppendRightAligned(std::string& line, std::string_view field, std::size_t width) {
  const std::size_t characters = CharacterCount(field);
  // A field at or beyond width is appended whole, never cut.
  if (characters < width) line.append(width - characters, ' ');
  line.append(field);
}

void AppendNumber(std::string& line, double value, const TextField& format,
                  std::string_view separator) {
  std::array<char, kNumberCapacity> text;
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), value, format.notation, format.decimals)
          .ptr;
  std::string field;
  for (const char* c = text.data(); c != end; ++c) {
    // to_chars always writes '.', so the separator, which may be several bytes, replaces it, and
    // the width is still counted in characters: 1.5 fixed with 2 decimals, width 6 and "," gives "
    // 1,50".
    if (*c == '.') {
      field.append(separator);
    } else {
      field.push_back(*c);
    }
  }
  AppendRightAligned(line, field, format.width);
}

std::string WaterSweepTextHeader() {
  std::string header;
  for (const SweepColumn& column : kWaterSweepColumns) {
    AppendRightAligned(header, NameWithUnit(column), column.text.width);
  }
  header.push_back('\n');
  return header;
}

void AppendWaterSweepTextLine(std::string& text, const water::HeldPhRow& row,
                              std::string_view decimalSeparator) {
  for (const SweepColumn& column : kWaterSweepColumns) {
    AppendNumber(text, column.value(row), column.text, decimalSeparator);
  }
  text.push_back('\n');
}

std::string CcppText(const water::CcppResult& result, std::string_view decimalSeparator) {
  std::string text;
  for (const CcppColumn& column : kCcppColumns) {
    text.append(column.textName);
    // textName.size() counts bytes; the static_assert above keeps it under kCcppNameWidth, so this
    // never wraps and a space always stands before the number.
    text.append(kCcppNameWidth - column.textName.size(), ' ');
    AppendNumber(text, column.value(result), column.text, decimalSeparator);
    if (!column.unit.empty()) text.append(" ").append(column.unit);
    text.push_back('\n');
  }
  return text;
}

}  // namespace dorvex
