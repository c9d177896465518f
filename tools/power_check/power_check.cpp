// dorvex-power-check: holds PowerOfTen to MPFR (the one reference in
// tests/support/exact_power_of_ten.h) over exponents drawn from the families
// that matter (exponent_families.h), bit for bit. Prints per family how many
// exponents it compared, what share the fast double-double path decided, and
// every mismatch; exits 1 when there is one.
//
// usage: dorvex-power-check [--exponents N] [--seed S] [--threads T]
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/power_of_ten.h"
#include "numeric/power_of_ten_fast.h"
#include "tests/support/exact_power_of_ten.h"
#include "tools/check_runner/check_runner.h"
#include "tools/power_check/exponent_families.h"

namespace dorvex::power_check {
namespace {

// Caps the mismatch texts kept, in each part and after merging; the counts still include every
// mismatch.
constexpr std::size_t kMismatchesShown = 20;

// Counts for one family: the exponents drawn, how many PowerOfTenFast decided, and the bit
// mismatches against the exact reference.
struct FamilyTally {
  std::uint64_t exponents = 0;
  std::uint64_t fastPath = 0;
  std::uint64_t mismatches = 0;

  void Add(const FamilyTally& other) {
    exponents += other.exponents;
    fastPath += other.fastPath;
    mismatches += other.mismatches;
  }
};

struct Tally {
  std::array<FamilyTally, kFamilies.size()> families{};
  std::vector<std::string> shown;

  // This tally's texts stay first, and the other's are taken only while fewer than
  // kMismatchesShown are held, so the merged list keeps the cap.
  void Add(const Tally& other) {
    for (std::size_t i = 0; i < families.size(); ++i) families[i].Add(other.families[i]);
    for (const std::string& text : other.shown) {
      if (shown.size() < kMismatchesShown) shown.push_back(text);
    }
  }
  std::uint64_t Mismatches() const {
    std::uint64_t total = 0;
    for (const FamilyTally& family : families) total += family.mismatches;
    return total;
  }
};

std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

// Checks the exponents numbered first to first + count - 1, giving number i to family i mod
// kFamilies.size(), so the six families take turns.
Tally CheckPart(std::uint64_t first, std::uint64_t count, std::uint64_t seed) {
  std::vector<ExponentSource> sources;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    // A source's draws depend only on the seed passed in and on how many draws it has made, not on
    // first.
    sources.emplace_back(kFamilies[i], seed * 31 + i);
  }
  Tally tally;
  for (std::uint64_t i = first; i < first + count; ++i) {
    const std::size_t familyIndex = i % kFamilies.size();
    FamilyTally& family = tally.families[familyIndex];
    const double exponent = sources[familyIndex].Next();
    ++family.exponents;
    // This is counted only for the printed share; PowerOfTen is still called and compared for
    // every exponent.
    if (detail::PowerOfTenFast(exponent)) ++family.fastPath;
    const double actual = PowerOfTen(exponent);
    const double expected = testing_support::ExactPowerOfTen(exponent);
    // Comparing bits makes -0 differ from +0 and makes a NaN match only a NaN with the same bits.
    if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected)) {
      ++family.mismatches;
      if (tally.shown.size() < kMismatchesShown) {
        tally.shown.push_back("10^" + Describe(exponent) + ": " + Describe(actual) + ", exactly " +
                              Describe(expected));
      }
    }
  }
  return tally;
}

void PrintLine(const char* name, const FamilyTally& family) {
  // A family with no exponents divides by 1, so its share prints as 0 rather than NaN.
  const double share = 100.0 * static_cast<double>(family.fastPath) /
                       static_cast<double>(family.exponents ? family.exponents : 1);
  std::printf("%-28s %12llu %12.5f%% %11llu\n", name,
              static_cast<unsigned long long>(family.exponents), share,
              static_cast<unsigned long long>(family.mismatches));
}

void Report(const check_runner::CheckOptions& options, const Tally& tally, double seconds) {
  std::printf("dorvex-power-check: %llu exponents, seed %llu, %u thread(s)\n\n",
              static_cast<unsigned long long>(options.count),
              static_cast<unsigned long long>(options.seed), options.threads);
  std::printf("%-28s %12s %13s %11s\n", "family", "exponents", "fast path", "mismatches");
  FamilyTally total;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    const FamilyTally& family = tally.families[i];
    // FamilyName gives a string_view, which need not end in a zero, so it is copied into a string
    // before it goes to %s.
    PrintLine(std::string(FamilyName(kFamilies[i])).c_str(), family);
    total.Add(family);
  }
  PrintLine("all", total);
  for (const std::string& text : tally.shown) std::printf("MISMATCH %s\n", text.c_str());
  std::printf("\nmismatches: %llu\ntime: %.1f s\n",
              static_cast<unsigned long long>(tally.Mismatches()), seconds);
}

}  // namespace
}  // namespace dorvex::power_check

int main(int argc, char** argv) {
  using namespace dorvex::power_check;
  const auto options =
      dorvex::check_runner::ReadCheckOptions(argc, argv, "dorvex-power-check", "exponents");
  // Unreadable options exit with 2, apart from 1, which means mismatches were found.
  if (!options) return 2;
  const auto [tally, seconds] = dorvex::check_runner::RunCheck<Tally>(*options, CheckPart);
  Report(*options, tally, seconds);
  // Exits 0 only when every family compared without a mismatch.
  return tally.Mismatches() == 0 ? 0 : 1;
}
