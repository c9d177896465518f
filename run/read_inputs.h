#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/sweep.h"
#include "run/input_table.h"

namespace dorvex {

// The six inputs' texts as typed, in the order of kInputs.
using InputTexts = std::array<std::string, kInputCount>;

// Reads a run's inputs once, in the user's number settings. The five numbers
// raise RunError naming the first input, in the order of kInputs, that is
// not one; the Ksp keeps its failure for the first row of the sweep.
SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view decimalSeparator);

// The value the run read for an input; none for a Ksp that was not a number.
std::optional<double> InputValue(const SweepInputs& inputs, InputField field);

}  // namespace dorvex
