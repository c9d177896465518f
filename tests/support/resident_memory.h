#pragma once

#include <optional>

namespace dorvex::testing_support {

// Resident memory of this process in bytes, where the system tells it (Linux's
// /proc); nothing elsewhere, and the caller decides what to do without it.
std::optional<long long> ResidentBytes();

}  // namespace dorvex::testing_support
