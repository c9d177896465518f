#pragma once

#include <cstdint>

namespace dorvex {

// A run refused before its first row because it would never end or would
// bury the window under rows.
enum class RefusalReason { ZeroStep, TooManyRows };
struct RunRefusal {
  RefusalReason reason;
};
inline constexpr std::uint64_t kMaxRunRows = 1'000'000;

}  // namespace dorvex
