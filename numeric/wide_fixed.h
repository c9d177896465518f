#pragma once

#include <cstdint>
#include <vector>

namespace dorvex::detail {

// A non-negative number with a fixed number of 32-bit fraction limbs and
// integer limbs, for the rare powers of ten that double-double arithmetic
// cannot round with certainty. Every operation either is exact or truncates
// (rounds towards zero) by less than one unit of the last fraction bit, so an
// error bound is the count of the truncating operations.
class WideFixed {
 public:
  WideFixed(int fractionLimbs, int integerLimbs);

  static WideFixed FromInteger(std::uint64_t value, int fractionLimbs, int integerLimbs);

  int FractionBits() const { return 32 * fractionLimbs_; }
  int TotalBits() const { return 32 * static_cast<int>(limbs_.size()); }

  // Bit `index` counted from the least significant stored bit; 0 outside.
  bool Bit(int index) const;
  // The index of the most significant 1 bit, or -1 for zero.
  int HighestBit() const;
  // Bits [from, from + count) as an integer, count <= 64; bits outside are 0.
  std::uint64_t Bits(int from, int count) const;
  // Whether any bit below `index` is set.
  bool AnyBitBelow(int index) const;

  int Compare(const WideFixed& other) const;
  bool IsZero() const { return HighestBit() < 0; }

  // Exact while the result fits; the caller keeps it in range.
  void Add(const WideFixed& other);
  // Exact; requires *this >= other.
  void Subtract(const WideFixed& other);
  // Exact while the result fits.
  void MultiplyBySmall(std::uint32_t factor);
  // Truncates.
  void DivideBySmall(std::uint32_t divisor);
  // Truncates.
  void ShiftRight(int bits);
  // The product, truncated to this number's layout.
  WideFixed Times(const WideFixed& other) const;
  // The product with an integer of up to 64 bits, exact while it fits.
  WideFixed TimesInteger(std::uint64_t factor) const;

  void AddUnits(std::uint64_t units);       // adds units of the last fraction bit
  void SubtractUnits(std::uint64_t units);  // requires *this >= units
  // Clears every bit from `index` up.
  void ClearBitsFrom(int index);
  // The number shifted right by `bits` and rounded to the nearest integer,
  // ties to even; the result must fit in 63 bits.
  std::uint64_t RoundedShiftRight(int bits) const;

 private:
  int fractionLimbs_;
  std::vector<std::uint32_t> limbs_;  // least significant first
};

}  // namespace dorvex::detail
