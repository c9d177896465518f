#include "report/table_lines.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace dorvex {
namespace {

constexpr std::size_t kColumnCount = kListColumnCount;
using Pieces = std::array<std::string_view, kColumnCount>;

// The size of each piece of a list line whose texts all fit their widths:
// the gap before the column and the padded text.
constexpr std::array<std::size_t, kColumnCount> kPieceSizes = [] {
  std::array<std::size_t, kColumnCount> sizes{};
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    sizes[i] = kListColumns[i].gap + kListColumns[i].width;
  }
  return sizes;
}();

// Copies of sizes known here compile to a few moves each; a sweep of a
// million rows spends as long again on a general join's loop.
template <std::size_t... Column>
void AssignFixedPieces(std::string& line, const Pieces& pieces, std::index_sequence<Column...>) {
  line.resize((kPieceSizes[Column] + ...));
  char* next = line.data();
  ((std::memcpy(next, pieces[Column].data(), kPieceSizes[Column]), next += kPieceSizes[Column]),
   ...);
}

void AssignJoined(std::string& line, const Pieces& pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  line.resize(length);
  char* next = line.data();
  for (const std::string_view piece : pieces) next = std::copy(piece.begin(), piece.end(), next);
}

}  // namespace

void AssignListLine(std::string& line, const FieldTexts& texts) {
  // Each text with the gap and the fill before it: spaces that already stand
  // before it in the record.
  Pieces pieces;
  bool fixedSizes = true;
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    pieces[i] = texts.WithSpacesBefore(i, kListColumns[i].gap + texts.Fill(i));
    fixedSizes = fixedSizes && pieces[i].size() == kPieceSizes[i];
  }
  if (fixedSizes) {
    AssignFixedPieces(line, pieces, std::make_index_sequence<kColumnCount>{});
  } else {
    AssignJoined(line, pieces);
  }
}

RowTexts PrintTexts(const FieldTexts& texts) {
  RowTexts print;
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    print[i].assign(texts.Fill(i), '*').append(texts.Texts()[i]);
  }
  return print;
}

PrintLineItems PrintRow(const RowTexts& print) {
  PrintLineItems items;
  items.reserve(2 * kColumnCount);
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    items.emplace_back(PrintTab{kListColumns[i].printTab});
    items.emplace_back(print[i]);
  }
  return items;
}

}  // namespace dorvex
