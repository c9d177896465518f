#include "report/field_texts.h"

#include "report/utf16.h"

namespace dorvex {

FieldTexts::FieldTexts(const SweepRow& row, std::string_view decimalSeparator) {
  // A text is digits, a minus sign and the separator, so with an ASCII
  // separator its UTF-16 length is its size and need not be counted.
  const bool ascii = IsAscii(decimalSeparator);
  for (std::size_t i = 0; i < kCount; ++i) {
    const auto [value, shape] = ShownNumberOf(kListColumns[i], row);
    texts_[i] = WriteNumber(numbers_[i], value, shape, decimalSeparator);
    const std::size_t length = ascii ? texts_[i].size() : Utf16Length(texts_[i]);
    const std::size_t width = kListColumns[i].width;
    fills_[i] = length < width ? width - length : 0;
  }
}

}  // namespace dorvex
