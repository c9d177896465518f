#pragma once

#include <variant>

#include "core/run_error.h"
#include "report/print_sink.h"
#include "run/run_refusal.h"

namespace dorvex {

// Why a run did not finish: a failure of the calculation, a refusal, a
// printer that could not take the report, or the user stopping the report
// on its way to the printer.
using RunProblem = std::variant<RunError, RunRefusal, PrintError, PrintCancelled>;

}  // namespace dorvex
