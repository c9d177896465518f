#include "numeric/power_of_ten_constants.h"

#include <cmath>
#include <cstdint>

#include "numeric/wide_fixed.h"
#include "numeric/wide_fixed_functions.h"

namespace dorvex::detail {
namespace {

// 192 fraction bits: the constants are within about 2^-170 before they are
// cut into doubles, far below the cuts below.
constexpr int kFractionLimbs = 6;
constexpr int kIntegerLimbs = 1;

// Removes the leading `count` bits of `value` (from its highest 1 bit down)
// and returns them as a double, exactly.
double TakeLeadingBits(WideFixed& value, int count) {
  const int highest = value.HighestBit();
  if (highest < 0) return 0.0;
  const int from = highest - count + 1 > 0 ? highest - count + 1 : 0;
  const std::uint64_t bits = value.Bits(from, highest - from + 1);
  value.ClearBitsFrom(from);
  return std::ldexp(static_cast<double>(bits), from - value.FractionBits());
}

PowerOfTenConstants Build() {
  PowerOfTenConstants constants;
  const WideFixed ln2 = NaturalLogOfTwo(kFractionLimbs, kIntegerLimbs);

  // 2^(j/256) = (2^(1/256))^j: each product adds less than a unit to an
  // error of j times that of 2^(1/256), (W + 5)^2 units, so all stay within
  // 2^-160. Cutting 27 bits, then 53, leaves less than 2^-79 of [1, 2).
  WideFixed step = ln2;
  step.DivideBySmall(256);
  const WideFixed root = Exponential(step);
  WideFixed power = WideFixed::FromInteger(1, kFractionLimbs, kIntegerLimbs);
  for (std::uint32_t j = 0; j < 256; ++j) {
    WideFixed value = power;
    power = power.Times(root);
    auto& entry = constants.twoToEighthBits[j];
    entry.hi = TakeLeadingBits(value, 27);
    entry.lo = TakeLeadingBits(value, 53);
  }

  // ln 10 in [2, 4): what two cuts of 53 bits leave is below 2^-103.
  WideFixed ln10 = NaturalLogOfTen(kFractionLimbs, kIntegerLimbs);
  constants.ln10.hi = TakeLeadingBits(ln10, 53);
  constants.ln10.lo = TakeLeadingBits(ln10, 53);
  constants.ln10Split = SplitOnce(constants.ln10.hi);

  // ln 2 / 256 < 2^-8: 34 + 34 + 53 bits leave less than 2^-(8 + 121).
  constants.ln2Over256Hi = TakeLeadingBits(step, 34);
  constants.ln2Over256Mid = TakeLeadingBits(step, 34);
  constants.ln2Over256Lo = TakeLeadingBits(step, 53);

  constants.log2TenTimes256 =
      constants.ln10.hi / (constants.ln2Over256Hi + constants.ln2Over256Mid);
  return constants;
}

}  // namespace

const PowerOfTenConstants& GetPowerOfTenConstants() {
  static const PowerOfTenConstants constants = Build();
  return constants;
}

}  // namespace dorvex::detail
