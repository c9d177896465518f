#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/run_error.h"
#include "ui/commands/run_problem.h"

namespace dorvex {

// The text of the message box that tells the user why a run stopped: what
// went wrong, which boxes to look at where it is known, and, when the result
// list holds lines, that they are kept. A pH is written with the given
// decimal separator.
std::string ProblemMessage(const RunProblem& problem, bool listHasLines,
                           std::string_view decimalSeparator = ".");

// What a text that did not convert most likely slipped on, in sentences to
// follow the message that names it: full-width digits, the decimal
// separator the user's settings expect. Empty when neither.
std::string ConversionHints(const RunError& error);

// A text typed into a box that is not a number, for a tool window's
// message: the box's name, the text as typed, then the hints.
std::string UnreadableNumberMessage(std::string_view name, std::string_view typed,
                                    const RunError& error);

// The input whose box the user most likely has to mend; none for a problem
// of the printer.
std::optional<InputField> InputToMend(const RunProblem& problem);

}  // namespace dorvex
