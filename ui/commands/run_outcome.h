#pragma once

namespace dorvex {

// How a command's run ended, whichever model it ran.
enum class RunOutcome {
  Completed,
  Ignored,    // an input box was empty; nothing changed
  Failed,     // a calculation or printing failure, reported through the view
  Refused,    // a run the model does not describe, reported through the view
  Cancelled,  // the user declined a large print job, or stopped a sweep, and the run with it,
              // or stopped the run's report on its way to the printer
};

}  // namespace dorvex
