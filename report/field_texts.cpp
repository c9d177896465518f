#include "report/field_texts.h"

#include <cstring>

#include "report/exact_number_text.h"
#include "report/number_format.h"
#include "report/number_shape.h"

namespace dorvex {
namespace {

// The patterns are read once, here, rather than for every number of every row.
constexpr NumberShape kPhBelowOne = ShapeOf(kTwoDecimals);
constexpr NumberShape kPhFromOne = ShapeOf(kTwoDecimalsNoLeadingZero);
constexpr NumberShape kValueBelowOne = ShapeOf(kEightDecimals);
constexpr NumberShape kValueFromOne = ShapeOf(kEightDecimalsNoLeadingZero);

// A number of the row and the pattern it is shown with.
struct FieldNumber {
  double value;
  NumberShape shape;
};

FieldNumber Concentration(double value) {
  return {value, value < 1 ? kValueBelowOne : kValueFromOne};
}

}  // namespace

FieldTexts::FieldTexts(const SweepRow& row, std::string_view decimalSeparator) {
  const std::array<FieldNumber, kCount> numbers = {
      FieldNumber{row.ph, row.ph < 1 ? kPhBelowOne : kPhFromOne},
      Concentration(row.solubilityMg),
      // Nothing precipitated is the fixed text 0.00000000, with the user's
      // separator like every other column: exactly what the eight-decimal
      // pattern makes of zero.
      Concentration(row.precipitateMg <= 0 ? 0.0 : row.precipitateMg),
      Concentration(row.dissolvedCaMg), Concentration(row.carbonateMgC)};
  for (std::size_t i = 0; i < kCount; ++i) {
    const auto [value, shape] = numbers[i];
    char* const end = fast_[i].data() + fast_[i].size();
    if (char* const begin = WriteNumberFast(end, value, shape, decimalSeparator)) {
      std::memset(begin - kSpacesBefore, ' ', kSpacesBefore);
      texts_[i] = std::string_view(begin, static_cast<std::size_t>(end - begin));
    } else {
      exact_[i].assign(kSpacesBefore, ' ');
      AppendNumberExact(exact_[i], value, shape, decimalSeparator);
      texts_[i] = std::string_view(exact_[i]).substr(kSpacesBefore);
    }
  }
}

}  // namespace dorvex
