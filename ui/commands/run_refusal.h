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
  InputField field = InputField::PhStep;  // the box to mend
};
inline constexpr std::uint64_t kMaxRunRows = 1'000'000;

}  // namespace dorvex
