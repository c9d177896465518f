#include "ui/qt_printing/stored_print_lines.h"

#include <algorithm>
#include <cstdint>

namespace dorvex {
namespace {

// A tab is its marker and the column in two bytes; a text is its marker, its
// length in 7-bit groups, lowest first, and its bytes; a line ends with its
// own marker.
constexpr char kTab = 1;
constexpr char kText = 2;
constexpr char kLineEnd = 3;
constexpr int kWidestColumn = 0xFFFF;

void AppendLength(std::string& bytes, std::size_t length) {
  do {
    const auto group = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    bytes.push_back(static_cast<char>(length == 0 ? group : group | 0x80));
  } while (length != 0);
}

}  // namespace

void StoredPrintLines::Append(const PrintLineItems& items) {
  for (const PrintItem& item : items) {
    if (const auto* tab = std::get_if<PrintTab>(&item)) {
      // Every column left of the first means the first.
      const int column = std::clamp(tab->column, 1, kWidestColumn);
      bytes_.push_back(kTab);
      bytes_.push_back(static_cast<char>(column & 0xFF));
      bytes_.push_back(static_cast<char>(column >> 8));
    } else {
      const auto& text = std::get<std::string>(item);
      bytes_.push_back(kText);
      AppendLength(bytes_, text.size());
      bytes_.append(text);
    }
  }
  bytes_.push_back(kLineEnd);
}

std::size_t StoredPrintLines::ReadLine(std::size_t position, PrintLineItems& items) const {
  const auto byteAt = [this](std::size_t at) { return static_cast<unsigned char>(bytes_[at]); };
  std::size_t count = 0;
  for (char marker = bytes_[position++]; marker != kLineEnd; marker = bytes_[position++]) {
    if (count == items.size()) items.emplace_back();
    PrintItem& item = items[count++];
    if (marker == kTab) {
      item = PrintTab{byteAt(position) | byteAt(position + 1) << 8};
      position += 2;
      continue;
    }
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char group = byteAt(position++);
      length |= std::size_t{group & 0x7Fu} << shift;
      if ((group & 0x80) == 0) break;
    }
    // Assigned into the string already there, its storage is reused.
    if (auto* text = std::get_if<std::string>(&item)) {
      text->assign(bytes_, position, length);
    } else {
      item = bytes_.substr(position, length);
    }
    position += length;
  }
  items.resize(count);
  return position;
}

}  // namespace dorvex
