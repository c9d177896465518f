// dorvex-format-check: holds FormatNumber, with its fast path, to the exact
// method (std::to_chars with fifteen significant digits, then rounded to the
// pattern's decimals) for every pattern the program uses and for "." and ","
// as the decimal separator, over doubles drawn from the families that matter
// (value_families.h). It also holds the list line a run writes
// (AssignListLine over the row's FieldTexts) to the tests' plain composition
// for rows made of those doubles. Prints what it compared and every mismatch;
// exits 1 when there is one.
//
// usage: dorvex-format-check [--doubles N] [--seed S] [--threads T]
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/exact_number_text.h"
#include "report/fast_number_text.h"
#include "report/field_texts.h"
#include "report/number_format.h"
#include "report/number_shape.h"
#include "report/table_lines.h"
#include "tests/support/reference_row_texts.h"
#include "tools/check_runner/check_runner.h"
#include "tools/format_check/value_families.h"

namespace dorvex::format_check {
namespace {

// Every double is formatted in each of these four patterns with each of the two separators, which
// makes eight comparisons a double.
constexpr std::array kPatterns = {kTwoDecimals, kTwoDecimalsNoLeadingZero, kEightDecimals,
                                  kEightDecimalsNoLeadingZero};
constexpr std::array<std::string_view, 2> kSeparators = {".", ","};
// A cap on the mismatch texts kept; the counts go on past it.
constexpr std::size_t kMismatchesShown = 20;

// Counts for one family of values. comparisons counts non-finite values too, while fastPath counts
// only finite values that WriteNumberFast took.
struct FamilyTally {
  std::uint64_t doubles = 0;
  std::uint64_t comparisons = 0;
  std::uint64_t fastPath = 0;
  std::uint64_t mismatches = 0;
};

struct Tally {
  // Indexed as kFamilies, so a value's family index picks its tally.
  std::array<FamilyTally, kFamilies.size()> families{};
  std::uint64_t rows = 0;
  std::uint64_t rowMismatches = 0;
  std::vector<std::string> shown;

  // Keeps the first twenty texts and drops later ones, which are still counted.
  void Show(std::string text) {
    if (shown.size() < kMismatchesShown) shown.push_back(std::move(text));
  }
  // Sums every count, while the other tally's texts fill only the room that is left. Parts merged
  // earlier therefore keep their texts ahead of later ones.
  void Add(const Tally& other) {
    for (std::size_t i = 0; i < families.size(); ++i) {
      families[i].doubles += other.families[i].doubles;
      families[i].comparisons += other.families[i].comparisons;
      families[i].fastPath += other.families[i].fastPath;
      families[i].mismatches += other.families[i].mismatches;
    }
    rows += other.rows;
    rowMismatches += other.rowMismatches;
    for (const std::string& text : other.shown) Show(text);
  }
  std::uint64_t Mismatches() const {
    std::uint64_t total = rowMismatches;
    for (const FamilyTally& family : families) total += family.mismatches;
    return total;
  }
};

// %.17g gives enough digits to tell any two doubles apart, and %a gives the exact binary value in
// hex.
std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

// Returns true only for std::invalid_argument; any other exception passes through to the caller.
bool ThrowsInvalidArgument(double value, NumberShape shape, std::string_view separator) {
  try {
    FormatNumber(value, shape, separator);
  } catch (const std::invalid_argument&) {
    return true;
  }
  return false;
}

void CheckNumber(double value, FamilyTally& family, Tally& tally) {
  ++family.doubles;
  std::string exact;
  for (const std::string_view pattern : kPatterns) {
    const NumberShape shape = ShapeOf(pattern);
    for (const std::string_view separator : kSeparators) {
      ++family.comparisons;
      // NaN and the infinities must throw, so a non-finite value that formats counts as a
      // mismatch.
      if (!std::isfinite(value)) {
        // Never rendered: FormatNumber refuses them instead of writing garbage.
        if (!ThrowsInvalidArgument(value, shape, separator)) {
          ++family.mismatches;
          tally.Show(Describe(value) + " " + std::string(pattern) + ": no error");
        }
        continue;
      }
      char buffer[kMaxFastTextLength];
      // The buffer's end is passed in, and a non-null result counts as the fast path having
      // handled the value. That text is not compared here; FormatNumber's text is.
      if (WriteNumberFast(buffer + sizeof buffer, value, shape, separator) != nullptr) {
        ++family.fastPath;
      }
      const std::string fast = FormatNumber(value, shape, separator);
      // AppendNumberExact appends, so the text is cleared first; reusing one string keeps its
      // capacity across the eight comparisons.
      exact.clear();
      AppendNumberExact(exact, value, shape, separator);
      if (fast != exact) {
        ++family.mismatches;
        tally.Show(Describe(value) + " " + std::string(pattern) + " '" + std::string(separator) +
                   "': fast " + fast + ", exact " + exact);
      }
    }
  }
}

// A row with any non-finite field is skipped, since FormatNumber refuses those values.
void CheckRow(const SweepRow& row, Tally& tally) {
  for (const double value :
       {row.ph, row.solubilityMg, row.precipitateMg, row.dissolvedCaMg, row.carbonateMgC}) {
    if (!std::isfinite(value)) return;
  }
  std::string line;
  for (const std::string_view separator : kSeparators) {
    ++tally.rows;
    // The line the program writes is held to the tests' reference composition of the row's screen
    // texts, once for each separator.
    AssignListLine(line, FieldTexts(row, separator));
    const std::string expected =
        testing_support::ListLine(testing_support::FormatRow(row, separator).screen);
    if (line != expected) {
      ++tally.rowMismatches;
      tally.Show("row with pH " + Describe(row.ph) + ": assigned '" + line + "', expected '" +
                 expected + "'");
    }
  }
}

Tally CheckPart(std::uint64_t first, std::uint64_t count, std::uint64_t seed) {
  // Each thread draws from its own seed, which RunCheck gives it.
  std::mt19937_64 random(seed);
  Tally tally;
  std::array<double, 5> recent{};
  for (std::uint64_t i = first; i < first + count; ++i) {
    // Families take turns by the global index, so their order carries on across the threads'
    // shares.
    const std::size_t familyIndex = i % kFamilies.size();
    const double value = Draw(kFamilies[familyIndex], random);
    CheckNumber(value, tally.families[familyIndex], tally);
    // At every index where i % 5 is 4, the last five values make a row. A share that does not
    // start on a multiple of five fills its first row partly with zeros: a share from 7 writes
    // slots 2, 3 and 4 at 7, 8 and 9, and slots 0 and 1 stay 0.
    recent[i % recent.size()] = value;
    if (i % recent.size() == recent.size() - 1) {
      SweepRow row;
      row.ph = recent[0];
      row.solubilityMg = recent[1];
      row.precipitateMg = recent[2];
      row.dissolvedCaMg = recent[3];
      row.carbonateMgC = recent[4];
      CheckRow(row, tally);
    }
  }
  return tally;
}

void Report(const check_runner::CheckOptions& options, const Tally& tally, double seconds) {
  std::printf(
      "dorvex-format-check: %llu doubles, seed %llu, %u thread(s), %zu patterns x %zu "
      "separators\n\n",
      static_cast<unsigned long long>(options.count), static_cast<unsigned long long>(options.seed),
      options.threads, kPatterns.size(), kSeparators.size());
  std::printf("%-32s %12s %13s %10s %11s\n", "family", "doubles", "comparisons", "fast path",
              "mismatches");
  FamilyTally total;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    const FamilyTally& family = tally.families[i];
    // The fast-path share is a percentage of comparisons, dividing by 1 when a family had none, so
    // such a family reads 0.0%.
    std::printf("%-32s %12llu %13llu %9.1f%% %11llu\n",
                std::string(FamilyName(kFamilies[i])).c_str(),
                static_cast<unsigned long long>(family.doubles),
                static_cast<unsigned long long>(family.comparisons),
                100.0 * static_cast<double>(family.fastPath) /
                    static_cast<double>(family.comparisons ? family.comparisons : 1),
                static_cast<unsigned long long>(family.mismatches));
    total.doubles += family.doubles;
    total.comparisons += family.comparisons;
    total.fastPath += family.fastPath;
    total.mismatches += family.mismatches;
  }
  std::printf("%-32s %12llu %13llu %9.1f%% %11llu\n", "all",
              static_cast<unsigned long long>(total.doubles),
              static_cast<unsigned long long>(total.comparisons),
              100.0 * static_cast<double>(total.fastPath) /
                  static_cast<double>(total.comparisons ? total.comparisons : 1),
              static_cast<unsigned long long>(total.mismatches));
  std::printf("\nlist lines written from rows: %llu compared, %llu mismatches\n",
              static_cast<unsigned long long>(tally.rows),
              static_cast<unsigned long long>(tally.rowMismatches));
  for (const std::string& text : tally.shown) std::printf("MISMATCH %s\n", text.c_str());
  // This total adds the row mismatches to the families' mismatches.
  std::printf("\nmismatches: %llu\ntime: %.1f s\n",
              static_cast<unsigned long long>(tally.Mismatches()), seconds);
}

}  // namespace
}  // namespace dorvex::format_check

int main(int argc, char** argv) {
  using namespace dorvex::format_check;
  const auto options =
      dorvex::check_runner::ReadCheckOptions(argc, argv, "dorvex-format-check", "doubles");
  // Exit 2 for a bad command line, 1 when anything mismatched, and 0 otherwise.
  if (!options) return 2;
  // Runs CheckPart over the requested count, split across the threads, and returns the merged
  // tally with the seconds it took.
  const auto [tally, seconds] = dorvex::check_runner::RunCheck<Tally>(*options, CheckPart);
  Report(*options, tally, seconds);
  return tally.Mismatches() == 0 ? 0 : 1;
}
