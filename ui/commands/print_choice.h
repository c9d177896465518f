#pragma once

#include <cstdint>

namespace dorvex {

// The user's answer when a run would print a large report.
enum class PrintChoice { Print, CalculateWithoutPrinting, Cancel };

// A printed report longer than this many pages is asked about first: one tick
// of the print box must not bury the printer under a fine sweep.
inline constexpr std::uint64_t kPagesPrintedWithoutAsking = 20;

}  // namespace dorvex
