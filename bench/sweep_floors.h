#pragma once

#include "bench/discarding_buffer.h"
#include "core/sweep.h"

namespace dorvex::bench {

// The two floors a whole run is held against (see against_floors.h): the
// sweep's bare arithmetic, and that arithmetic with every row's five numbers
// rendered by std::to_chars into buffer.
void ArithmeticFloor(const SweepInputs& inputs);
void ToCharsFloor(const SweepInputs& inputs, DiscardingBuffer& buffer);

}  // namespace dorvex::bench
