#pragma once

#include <string>

#include "ui/commands/run_problem.h"

namespace dorvex {

// The text of the message box that tells the user why a run stopped: what
// went wrong, where it is known which box, and that the lines already in the
// result list are kept.
std::string ProblemMessage(const RunProblem& problem);

}  // namespace dorvex
