#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/equilibrium.h"
#include "report/fast_number_text.h"

namespace dorvex {

// The five numbers of a row as the table writes them, unpadded, in table
// order: pH, solubility, precipitate, dissolved calcium, carbonate ion. Every
// way a row is shown (the list line, both padded variants, the printed row)
// is made from these texts, so each number is rendered once: by the fast path
// into a buffer of the record itself, or, when it declines, by the exact
// method.
class FieldTexts {
 public:
  static constexpr std::size_t kCount = 5;
  // Every text stands after this many spaces in the record, so that a column
  // can show it padded without writing the padding again.
  static constexpr std::size_t kSpacesBefore = 16;

  FieldTexts(const SweepRow& row, std::string_view decimalSeparator);
  // The texts point into the record, which therefore stays where it is made.
  FieldTexts(const FieldTexts&) = delete;
  FieldTexts& operator=(const FieldTexts&) = delete;

  const std::array<std::string_view, kCount>& Texts() const { return texts_; }

  // The text of a field with up to kSpacesBefore spaces in front of it.
  std::string_view WithSpacesBefore(std::size_t field, std::size_t spaces) const {
    return {texts_[field].data() - spaces, texts_[field].size() + spaces};
  }

 private:
  std::array<std::array<char, kSpacesBefore + kMaxFastTextLength>, kCount> fast_;
  std::array<std::string, kCount> exact_;  // only the texts the fast path declines
  std::array<std::string_view, kCount> texts_;
};

}  // namespace dorvex
