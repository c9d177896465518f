// dorvex-power-check: holds PowerOfTen to MPFR (the one reference in
// tests/support/exact_power_of_ten.h) over exponents drawn from the families
// that matter (exponent_families.h), bit for bit. Prints per family how many
// exponents it compared, what share the fast double-double path decided, and
// every mismatch; exits 1 when there is one.
//
// usage: dorvex-power-check [--exponents N] [--seed S] [--threads T]
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/power_of_ten.h"
#include "tests/support/exact_power_of_ten.h"
#include "tools/power_check/exponent_families.h"

namespace dorvex::power_check {
namespace {

constexpr std::size_t kMismatchesShown = 20;

struct Options {
  std::uint64_t exponents = 100'000'000;
  std::uint64_t seed = 1;
  unsigned threads = 1;
};

struct FamilyTally {
  std::uint64_t exponents = 0;
  std::uint64_t fastPath = 0;
  std::uint64_t mismatches = 0;
};

struct Tally {
  std::array<FamilyTally, kFamilies.size()> families{};
  std::vector<std::string> shown;

  void Add(const Tally& other) {
    for (std::size_t i = 0; i < families.size(); ++i) {
      families[i].exponents += other.families[i].exponents;
      families[i].fastPath += other.families[i].fastPath;
      families[i].mismatches += other.families[i].mismatches;
    }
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

Tally CheckPart(std::uint64_t first, std::uint64_t count, std::uint64_t seed) {
  std::vector<ExponentSource> sources;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    sources.emplace_back(kFamilies[i], seed * 31 + i);
  }
  Tally tally;
  for (std::uint64_t i = first; i < first + count; ++i) {
    const std::size_t familyIndex = i % kFamilies.size();
    FamilyTally& family = tally.families[familyIndex];
    const double exponent = sources[familyIndex].Next();
    ++family.exponents;
    if (PowerOfTenFast(exponent)) ++family.fastPath;
    const double actual = PowerOfTen(exponent);
    const double expected = testing::ExactPowerOfTen(exponent);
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

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return false;
    const std::uint64_t value = std::stoull(argv[++i]);
    if (name == "--exponents") {
      options.exponents = value;
    } else if (name == "--seed") {
      options.seed = value;
    } else if (name == "--threads" && value > 0) {
      options.threads = static_cast<unsigned>(value);
    } else {
      return false;
    }
  }
  return true;
}

void PrintLine(const char* name, const FamilyTally& family) {
  const double share = 100.0 * static_cast<double>(family.fastPath) /
                       static_cast<double>(family.exponents ? family.exponents : 1);
  std::printf("%-28s %12llu %12.5f%% %11llu\n", name,
              static_cast<unsigned long long>(family.exponents), share,
              static_cast<unsigned long long>(family.mismatches));
}

void Report(const Options& options, const Tally& tally, double seconds) {
  std::printf("dorvex-power-check: %llu exponents, seed %llu, %u thread(s)\n\n",
              static_cast<unsigned long long>(options.exponents),
              static_cast<unsigned long long>(options.seed), options.threads);
  std::printf("%-28s %12s %13s %11s\n", "family", "exponents", "fast path", "mismatches");
  FamilyTally total;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    const FamilyTally& family = tally.families[i];
    PrintLine(std::string(FamilyName(kFamilies[i])).c_str(), family);
    total.exponents += family.exponents;
    total.fastPath += family.fastPath;
    total.mismatches += family.mismatches;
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
  Options options;
  try {
    if (!ReadOptions(argc, argv, options)) throw std::invalid_argument("bad option");
  } catch (const std::exception&) {
    std::cerr << "usage: dorvex-power-check [--exponents N] [--seed S] [--threads T]\n";
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  std::vector<Tally> parts(options.threads);
  std::vector<std::thread> workers;
  const std::uint64_t share = options.exponents / options.threads;
  for (unsigned t = 0; t < options.threads; ++t) {
    const std::uint64_t first = t * share;
    const std::uint64_t count = t + 1 == options.threads ? options.exponents - first : share;
    workers.emplace_back([&parts, t, first, count, &options] {
      parts[t] = CheckPart(first, count, options.seed * 1'000'003 + t);
    });
  }
  for (std::thread& worker : workers) worker.join();
  Tally tally;
  for (const Tally& part : parts) tally.Add(part);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Report(options, tally, seconds);
  return tally.Mismatches() == 0 ? 0 : 1;
}
