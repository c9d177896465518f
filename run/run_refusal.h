#pragma once

#include <cstdint>

#include "core/run_error.h"

namespace dorvex {

// A run refused before its first row: one that would never end, would bury
// the window under rows, or starts from an amount no water can have (a
// negative concentration or solubility product), whose rows would be nonsense
// that looks like a result.
enum class RefusalReason { ZeroStep, TooManyRows, NegativeInput };
struct RunRefusal {
  RefusalReason reason;
  InputField field = InputField::PhStep;  // the input to mend
};
inline constexpr std::uint64_t kMaxRunRows = 1'000'000;

// The number of rows a sweep of this pH range has. A zero step never moves
// the pH, and a step too fine for the range gives more rows than anyone can
// read: both raise RunRefusal before the first row, whichever model sweeps.
std::uint64_t RefuseEndlessOrHugeRuns(double phMax, double phMin, double phStep);

}  // namespace dorvex
