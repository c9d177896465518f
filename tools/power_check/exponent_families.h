#pragma once

#include <array>
#include <random>
#include <string_view>

namespace dorvex::power_check {

// Where the exponents of a check come from. Each family aims at a place where
// a power of ten could be rounded wrongly.
enum class Family {
  SweepExponents,       // -pH of sweeps walked by repeated addition, as a run walks them
  UniformInRange,       // uniform in [-330, 310]: every result from 0 to infinity
  BitPatterns,          // any 64 bits: every magnitude, infinities, NaN
  ThresholdNeighbours,  // next to overflow, the smallest normal, the subnormal and zero ends
  Integers,             // n in [-400, 400] and a few ulps either side
  NearHalfway,          // 10^x within a tiny fraction of an ulp of a halfway point near 1
};

inline constexpr std::array kFamilies = {Family::SweepExponents, Family::UniformInRange,
                                         Family::BitPatterns,    Family::ThresholdNeighbours,
                                         Family::Integers,       Family::NearHalfway};

std::string_view FamilyName(Family family);

// Draws exponents of one family; a sweep keeps its walk between draws.
class ExponentSource {
 public:
  ExponentSource(Family family, std::uint64_t seed);
  double Next();

 private:
  double NextSweepExponent();

  Family family_;
  std::mt19937_64 random_;
  double ph_ = -1e9;
  double step_ = 1;
};

}  // namespace dorvex::power_check
