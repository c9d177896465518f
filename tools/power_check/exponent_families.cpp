#include "tools/power_check/exponent_families.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dorvex::power_check {
namespace {

// Steps a user types, and their walks from anywhere in pH -20 .. 20.
constexpr std::array kSteps = {1.0, 0.5, 0.25, 0.1, 0.05, 0.01, 0.005, 0.001, 0.0001, 0.00001};

double Nudge(double value, int ulps) {
  const double direction = ulps < 0 ? -INFINITY : INFINITY;
  for (int i = 0; i < std::abs(ulps); ++i) value = std::nextafter(value, direction);
  return value;
}

}  // namespace

std::string_view FamilyName(Family family) {
  switch (family) {
    case Family::SweepExponents: return "sweep exponents";
    case Family::UniformInRange: return "uniform in [-330, 310]";
    case Family::BitPatterns: return "bit patterns";
    case Family::ThresholdNeighbours: return "threshold neighbours";
    case Family::Integers: return "integers and neighbours";
    case Family::NearHalfway: return "near halfway points";
  }
  return "?";
}

ExponentSource::ExponentSource(Family family, std::uint64_t seed)
    : family_(family), random_(seed) {}

double ExponentSource::NextSweepExponent() {
  if (!(ph_ >= -20)) {
    std::uniform_int_distribution<std::size_t> stepIndex(0, kSteps.size() - 1);
    step_ = kSteps[stepIndex(random_)];
    // Whole and decimal starts as typed, e.g. 12 or 10.53997.
    std::uniform_int_distribution<int> hundredths(-2000, 2000);
    ph_ = (random_() & 1) ? hundredths(random_) / 100.0 : std::round(hundredths(random_) / 100.0);
  }
  const double exponent = -ph_;
  ph_ = ph_ + -step_;  // one addition per step, as WalkPh advances a run
  return exponent;
}

double ExponentSource::Next() {
  switch (family_) {
    case Family::SweepExponents: return NextSweepExponent();
    case Family::UniformInRange: return std::uniform_real_distribution<double>(-330, 310)(random_);
    case Family::BitPatterns: return std::bit_cast<double>(random_());
    case Family::ThresholdNeighbours: {
      static const std::array thresholds = {
          std::log10(std::numeric_limits<double>::max()),
          std::log10(std::numeric_limits<double>::min()),
          -1074 * std::log10(2.0),
          -1075 * std::log10(2.0),
      };
      const double threshold = thresholds[random_() % thresholds.size()];
      if (random_() & 1) return Nudge(threshold, static_cast<int>(random_() % 2001) - 1000);
      return threshold + std::uniform_real_distribution<double>(-0.01, 0.01)(random_);
    }
    case Family::Integers:
      return Nudge(static_cast<double>(static_cast<int>(random_() % 801) - 400),
                   static_cast<int>(random_() % 9) - 4);
    case Family::NearHalfway: {
      // x = log10(1 + h) for a halfway point 1 + h between doubles near 1
      // (h = (j + 1/2) 2^-52 above 1, -(j + 1/2) 2^-53 below): x is off by
      // a few of its own ulps, which moves 10^x by about j 2^-52 of an ulp.
      const auto j = static_cast<double>(random_() % (std::uint64_t{1} << 24));
      const double h = (random_() & 1) ? (j + 0.5) * 0x1p-52 : -(j + 0.5) * 0x1p-53;
      return std::log1p(h) / std::log(10.0);
    }
  }
  return 0;
}

}  // namespace dorvex::power_check
