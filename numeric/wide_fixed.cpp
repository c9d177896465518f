/*
 * Implements WideFixed as an unsigned integer in little-endian 32-bit limbs scaled by
 * 2^-FractionBits(), so the lowest fractionLimbs_ limbs hold the fraction and the rest the integer
 * part. Add, Subtract, Compare and Times assert that both operands have the same limb count; Times
 * keeps the fraction layout of *this. Carries out of the top limb are dropped, so callers must
 * keep results in range. Values leave through RoundedShiftRight, which reads them with Bits and
 * rounds with Bit and AnyBitBelow.
 */
#include "numeric/wide_fixed.h"

#include <algorithm>
#include <cassert>

namespace dorvex::detail {

WideFixed::WideFixed(int fractionLimbs, int integerLimbs)
    : fractionLimbs_(fractionLimbs),
      limbs_(static_cast<std::size_t>(fractionLimbs + integerLimbs), 0) {}

// The low 32 bits go to the first integer limb and the high 32 bits to the next; bits with no limb
// are lost, so 2^40 with one integer limb becomes 0.
WideFixed WideFixed::FromInteger(std::uint64_t value, int fractionLimbs, int integerLimbs) {
  WideFixed result(fractionLimbs, integerLimbs);
  const auto base = static_cast<std::size_t>(fractionLimbs);
  if (base < result.limbs_.size()) result.limbs_[base] = static_cast<std::uint32_t>(value);
  if (base + 1 < result.limbs_.size()) {
    result.limbs_[base + 1] = static_cast<std::uint32_t>(value >> 32);
  }
  return result;
}

bool WideFixed::Bit(int index) const {
  if (index < 0 || index >= TotalBits()) return false;
  return (limbs_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1U;
}

int WideFixed::HighestBit() const {
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    if (limbs_[i] != 0) {
      int bit = 31;
      while (((limbs_[i] >> bit) & 1U) == 0) --bit;
      return static_cast<int>(i) * 32 + bit;
    }
  }
  return -1;
}

std::uint64_t WideFixed::Bits(int from, int count) const {
  std::uint64_t result = 0;
  // Reads from the top bit down, so bit from + i lands at position i; bits past TotalBits read as
  // 0 through Bit.
  for (int i = count - 1; i >= 0; --i) result = (result << 1) | (Bit(from + i) ? 1U : 0U);
  return result;
}

bool WideFixed::AnyBitBelow(int index) const {
  if (index <= 0) return false;
  // Clamping lets an index above TotalBits scan every limb; whole limbs are tested at once and
  // only the partial limb bit by bit.
  const int top = std::min(index, TotalBits());
  const int fullLimbs = top / 32;
  for (int i = 0; i < fullLimbs; ++i) {
    if (limbs_[static_cast<std::size_t>(i)] != 0) return true;
  }
  for (int bit = fullLimbs * 32; bit < top; ++bit) {
    if (Bit(bit)) return true;
  }
  return false;
}

int WideFixed::Compare(const WideFixed& other) const {
  assert(limbs_.size() == other.limbs_.size());
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void WideFixed::Add(const WideFixed& other) {
  assert(limbs_.size() == other.limbs_.size());
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Two 32-bit limbs plus a carry of at most 1 stay below 2^33.
    carry += std::uint64_t{limbs_[i]} + other.limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
}

void WideFixed::Subtract(const WideFixed& other) {
  assert(limbs_.size() == other.limbs_.size());
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // This is done in 64 bits because a limb of 2^32 - 1 plus a borrow reaches 2^32. Adding 2^32
    // when borrowing keeps the difference non-negative: 0 - 1 gives 2^32 - 1 with borrow 1.
    const std::uint64_t subtrahend = std::uint64_t{other.limbs_[i]} + borrow;
    borrow = limbs_[i] < subtrahend ? 1 : 0;
    limbs_[i] =
        static_cast<std::uint32_t>((std::uint64_t{1} << 32) * borrow + limbs_[i] - subtrahend);
  }
  assert(borrow == 0);
}

void WideFixed::MultiplyBySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    // limb * factor + carry is at most (2^32 - 1)^2 + 2^32 - 1, below 2^64.
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
}

void WideFixed::DivideBySmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // The remainder is below the divisor, so each quotient limb fits 32 bits; the last remainder
    // is dropped, which is the truncation.
    const std::uint64_t current = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
}

void WideFixed::ShiftRight(int bits) {
  const auto size = limbs_.size();
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t from = i + whole;
    // Each limb takes a 64-bit window of limbs from and from + 1 shifted by part. For 40 bits,
    // whole is 1 and part is 8. Ascending order is possible because from >= i, so no source limb
    // is overwritten before it is read.
    std::uint64_t value = from < size ? limbs_[from] : 0;
    if (from + 1 < size) value |= std::uint64_t{limbs_[from + 1]} << 32;
    limbs_[i] = static_cast<std::uint32_t>(value >> part);
  }
}

WideFixed WideFixed::Times(const WideFixed& other) const {
  assert(limbs_.size() == other.limbs_.size());
  const std::size_t size = limbs_.size();
  std::vector<std::uint32_t> full(2 * size, 0);
  for (std::size_t i = 0; i < size; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < size; ++j) {
      // (2^32 - 1)^2 plus two 32-bit values is exactly 2^64 - 1, so this cannot overflow.
      carry += std::uint64_t{limbs_[i]} * other.limbs_[j] + full[i + j];
      full[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    full[i + size] = static_cast<std::uint32_t>(carry);
  }
  WideFixed result(fractionLimbs_, static_cast<int>(size) - fractionLimbs_);
  const auto shift = static_cast<std::size_t>(fractionLimbs_);
  // The full product has 2 * fractionLimbs_ fraction limbs; skipping the lowest fractionLimbs_
  // truncates, and limbs above size are dropped.
  for (std::size_t i = 0; i < size; ++i) result.limbs_[i] = full[i + shift];
  return result;
}

WideFixed WideFixed::TimesInteger(std::uint64_t factor) const {
  WideFixed high = *this;
  // The factor is split into 32-bit halves: the result is this * low + (this * high) * 2^32.
  high.MultiplyBySmall(static_cast<std::uint32_t>(factor >> 32));
  WideFixed result = *this;
  result.MultiplyBySmall(static_cast<std::uint32_t>(factor));
  // high * 2^32: move it up one limb.
  for (std::size_t i = high.limbs_.size(); i-- > 1;) high.limbs_[i] = high.limbs_[i - 1];
  high.limbs_[0] = 0;
  result.Add(high);
  return result;
}

void WideFixed::AddUnits(std::uint64_t units) {
  WideFixed other(fractionLimbs_, static_cast<int>(limbs_.size()) - fractionLimbs_);
  // Units land in the two lowest limbs, in steps of 2^-FractionBits().
  other.limbs_[0] = static_cast<std::uint32_t>(units);
  if (other.limbs_.size() > 1) other.limbs_[1] = static_cast<std::uint32_t>(units >> 32);
  Add(other);
}

void WideFixed::SubtractUnits(std::uint64_t units) {
  WideFixed other(fractionLimbs_, static_cast<int>(limbs_.size()) - fractionLimbs_);
  other.limbs_[0] = static_cast<std::uint32_t>(units);
  if (other.limbs_.size() > 1) other.limbs_[1] = static_cast<std::uint32_t>(units >> 32);
  Subtract(other);
}

void WideFixed::ClearBitsFrom(int index) {
  // For index 40, limb 0 is kept, limb 1 is masked to 0xFF, and higher limbs are zeroed.
  for (int limb = 0; limb < static_cast<int>(limbs_.size()); ++limb) {
    const int low = limb * 32;
    if (index <= low) {
      limbs_[static_cast<std::size_t>(limb)] = 0;
    } else if (index < low + 32) {
      limbs_[static_cast<std::size_t>(limb)] &= (std::uint32_t{1} << (index - low)) - 1;
    }
  }
}

std::uint64_t WideFixed::RoundedShiftRight(int bits) const {
  std::uint64_t kept = Bits(bits, 63);
  // This rounds up when the first dropped bit is set and either a lower bit is set or kept is odd.
  // Kept 101 with dropped bits 1000 is a tie and becomes 110.
  if (bits > 0 && Bit(bits - 1) && (AnyBitBelow(bits - 1) || (kept & 1U) != 0)) ++kept;
  return kept;
}

}  // namespace dorvex::detail
