/*
 * Turns the total carbonate and the total calcium into text in the two-decimal shape, using the
 * user's decimal separator.
 */
#include "report/derived_displays.h"

#include "core/checked_arithmetic.h"
#include "report/number_format.h"

namespace dorvex {
namespace {

constexpr NumberShape kTotalShape = ShapeOf(kTwoDecimals);

}  // namespace

DerivedDisplays ComputeDerivedDisplays(double totalCarbonate, double totalCalcium,
                                       std::string_view decimalSeparator) {
  // Each multiplication goes through Checked. For example, 0.002 × 12 × 1000 gives 24; calcium
  // uses 40 in place of 12.
  const double carbonate = Checked(Checked(totalCarbonate * 12) * 1000);
  const double calcium = Checked(Checked(totalCalcium * 40) * 1000);
  return {FormatNumber(carbonate, kTotalShape, decimalSeparator),
          FormatNumber(calcium, kTotalShape, decimalSeparator)};
}

}  // namespace dorvex
