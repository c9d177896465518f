#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/equilibrium.h"
#include "report/number_format.h"
#include "report/result_columns.h"

namespace dorvex {

// The numbers of a row as the list's columns (kListColumns) show them,
// unpadded, each rendered once into storage inside the record, and how much
// fill each lacks to reach its column's width. Every way a row is shown (the
// list line, the printed row, the copy) is made from this one record.
class FieldTexts {
 public:
  static constexpr std::size_t kCount = kListColumnCount;
  static constexpr std::size_t kSpacesBefore = NumberText::kSpacesBefore;

  FieldTexts(const SweepRow& row, std::string_view decimalSeparator);
  // The texts point into the record, which therefore stays where it is made.
  FieldTexts(const FieldTexts&) = delete;
  FieldTexts& operator=(const FieldTexts&) = delete;

  const std::array<std::string_view, kCount>& Texts() const { return texts_; }

  // The text of a column with up to kSpacesBefore spaces in front of it.
  std::string_view WithSpacesBefore(std::size_t column, std::size_t spaces) const {
    return {texts_[column].data() - spaces, texts_[column].size() + spaces};
  }

  // How many one-unit fill characters bring a column's text to its width:
  // none for a text as wide or wider, which is shown whole, never cut.
  std::size_t Fill(std::size_t column) const { return fills_[column]; }

 private:
  std::array<NumberText, kCount> numbers_;
  std::array<std::string_view, kCount> texts_;
  std::array<std::size_t, kCount> fills_;
};

}  // namespace dorvex
