#include "report/table_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "report/field_texts.h"
#include "report/utf16.h"

namespace dorvex {
namespace {

constexpr std::size_t kFieldCount = FieldTexts::kCount;
using Fields = std::array<std::string_view, kFieldCount>;

// The five fields in table order: their widths, and the spaces that stand
// before them in a list line whatever their length.
constexpr std::array<std::size_t, kFieldCount> kWidths = {kPhWidth, kValueWidth, kValueWidth,
                                                          kValueWidth, kValueWidth};
constexpr std::array<std::size_t, kFieldCount> kGaps = {0, 0, 2, 2, 1};
constexpr std::string_view kSpaces = "  ";

// The UTF-16 code units text lacks to reach width; for an ASCII text, which
// has as many units as bytes, without counting them.
std::size_t Shortfall(std::string_view text, std::size_t width, bool ascii = false) {
  const std::size_t length = ascii ? text.size() : Utf16Length(text);
  return length < width ? width - length : 0;
}

// How many one-unit fill characters bring each field to its width. A text is
// digits, a minus sign and the separator, so with an ASCII separator its
// UTF-16 length is its size.
std::array<std::size_t, kFieldCount> FillLengths(const FieldTexts& texts,
                                                 std::string_view decimalSeparator) {
  const bool ascii = IsAscii(decimalSeparator);
  std::array<std::size_t, kFieldCount> fills;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    fills[i] = Shortfall(texts.Texts()[i], kWidths[i], ascii);
  }
  return fills;
}

template <class Field>
RowTexts RowTextsOf(Field field) {
  return {field(0), field(1), field(2), field(3), field(4)};
}

// Replaces line with the pieces one after the other, sized first so that
// storage kept from row to row is not allocated again.
template <std::size_t Count>
void AssignJoined(std::string& line, const std::array<std::string_view, Count>& pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  line.resize(length);
  char* next = line.data();
  for (const std::string_view piece : pieces) next = std::copy(piece.begin(), piece.end(), next);
}

// The size of each piece of a list line whose fields all fit their widths:
// the gap before the field and the field.
constexpr std::array<std::size_t, kFieldCount> kPieceSizes = [] {
  std::array<std::size_t, kFieldCount> sizes{};
  for (std::size_t i = 0; i < kFieldCount; ++i) sizes[i] = kGaps[i] + kWidths[i];
  return sizes;
}();

// AssignJoined for pieces of the sizes above. Copies of sizes known here
// compile to a few moves each; a sweep of a million rows spends as long
// again on the general join's loop.
template <std::size_t... Field>
void AssignFixedPieces(std::string& line, const Fields& pieces, std::index_sequence<Field...>) {
  line.resize((kPieceSizes[Field] + ...));
  char* next = line.data();
  ((std::memcpy(next, pieces[Field].data(), kPieceSizes[Field]), next += kPieceSizes[Field]), ...);
}

}  // namespace

FormattedRow FormatRow(const SweepRow& row, std::string_view decimalSeparator) {
  const FieldTexts texts(row, decimalSeparator);
  const std::array<std::size_t, kFieldCount> fills = FillLengths(texts, decimalSeparator);
  return {RowTextsOf([&](std::size_t i) {
            return std::string(texts.WithSpacesBefore(i, fills[i]));
          }),
          RowTextsOf([&](std::size_t i) {
            return std::string(fills[i], '*').append(texts.Texts()[i]);
          })};
}

std::string PadLeft(std::string_view text, std::size_t width, std::string_view fill) {
  // A fill that adds no length could never bring the text to its width.
  const std::size_t fillLength = Utf16Length(fill);
  const std::size_t copies =
      fillLength > 0 ? (Shortfall(text, width) + fillLength - 1) / fillLength : 0;
  std::string padded(copies * fill.size() + text.size(), '\0');
  char* next = padded.data();
  for (std::size_t i = 0; i < copies; ++i) next = std::copy(fill.begin(), fill.end(), next);
  std::copy(text.begin(), text.end(), next);
  return padded;
}

std::string ListLine(const RowTexts& screen) {
  std::string line;
  AssignJoined(line, std::array{kSpaces.substr(0, kGaps[0]), std::string_view(screen.ph),
                                kSpaces.substr(0, kGaps[1]), std::string_view(screen.solubility),
                                kSpaces.substr(0, kGaps[2]), std::string_view(screen.precipitate),
                                kSpaces.substr(0, kGaps[3]),
                                std::string_view(screen.dissolvedCalcium),
                                kSpaces.substr(0, kGaps[4]), std::string_view(screen.carbonateIon)});
  return line;
}

void AssignListLine(std::string& line, const SweepRow& row, std::string_view decimalSeparator) {
  // Each field with the gap and the fill before it: spaces that already stand
  // before its text in the record.
  const FieldTexts texts(row, decimalSeparator);
  const std::array<std::size_t, kFieldCount> fills = FillLengths(texts, decimalSeparator);
  Fields pieces;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    pieces[i] = texts.WithSpacesBefore(i, kGaps[i] + fills[i]);
  }
  bool fixedSizes = true;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    fixedSizes = fixedSizes && pieces[i].size() == kPieceSizes[i];
  }
  if (fixedSizes) {
    AssignFixedPieces(line, pieces, std::make_index_sequence<kFieldCount>{});
  } else {
    AssignJoined(line, pieces);
  }
}

PrintLineItems PrintRow(const RowTexts& print) {
  return {PrintTab{14}, print.ph,          PrintTab{22}, print.solubility,
          PrintTab{44}, print.precipitate, PrintTab{66}, print.dissolvedCalcium,
          PrintTab{88}, print.carbonateIon};
}

}  // namespace dorvex
