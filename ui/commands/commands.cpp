#include "ui/commands/commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "core/sweep.h"
#include "report/field_texts.h"
#include "report/printed_report.h"
#include "report/table_lines.h"
#include "run/read_inputs.h"

namespace dorvex {
namespace {

// Totals this close leave almost nothing of the discriminant but the Ksp term,
// so a Ksp that is merely small can make it negative.
constexpr double kNearlyEqualTotals = 1e-6;

// The user declined a large print job and the run with it.
struct RunCancelled {};

// How far a run got with the printer, which decides how its document closes.
struct PrintProgress {
  bool rowPrinted = false;
  bool documentClosed = false;
};

void SetDisplaysEnabled(WindowView& view, bool enabled) {
  view.SetBoxEnabled(BoxName::Text7, enabled);
  view.SetBoxEnabled(BoxName::Text8, enabled);
}

// Negative amounts of calcium, carbonate or a negative solubility product
// are not water: the model would still give rows, and they would look like
// results. A Ksp that is not a number is left to the first row, where a run
// without rows never meets it.
void RefuseNegativeAmounts(const SweepInputs& inputs) {
  if (const double* ksp = std::get_if<double>(&inputs.ksp); ksp && *ksp < 0) {
    throw RunRefusal{RefusalReason::NegativeInput, InputField::Ksp};
  }
  if (inputs.totalCarbonate < 0) {
    throw RunRefusal{RefusalReason::NegativeInput, InputField::TotalCarbonate};
  }
  if (inputs.totalCalcium < 0) {
    throw RunRefusal{RefusalReason::NegativeInput, InputField::TotalCalcium};
  }
}

// What a run prints: the header when printing is selected at its start, and
// a row whenever printing is selected at that row; a report of many pages
// only when the user says so. Declining it turns printing off for the whole
// run, whatever the box says meanwhile.
struct PrintPlan {
  bool header = false;
  bool rows = true;
};

PrintPlan PlanPrinting(WindowView& view, const PrintSink& printSink, std::uint64_t rows) {
  if (!view.PrintSelected()) return {};
  const std::uint64_t pages = ReportPageCount(rows, printSink.LinesPerPage());
  if (pages <= kPagesPrintedWithoutAsking) return {true, true};
  switch (view.ConfirmLargePrint(pages)) {
    case PrintChoice::Print: return {true, true};
    case PrintChoice::CalculateWithoutPrinting: return {false, false};
    case PrintChoice::Cancel: break;
  }
  throw RunCancelled{};
}

bool NearlyEqual(double a, double b) {
  return std::abs(a - b) <= kNearlyEqualTotals * std::max(std::abs(a), std::abs(b));
}

// Names the inputs behind a failure of the arithmetic, so that the user is
// sent to the box that needs mending.
void NameInputsToCheck(RunError& error, const SweepInputs& inputs) {
  switch (error.Kind()) {
    case RunErrorKind::InvalidArgument:
      error.AddInputToCheck(InputField::Ksp);
      if (NearlyEqual(inputs.totalCarbonate, inputs.totalCalcium)) {
        error.AddInputToCheck(InputField::TotalCarbonate);
        error.AddInputToCheck(InputField::TotalCalcium);
      }
      break;
    case RunErrorKind::DivisionByZero:
    case RunErrorKind::Overflow:
      // The power of ten gives out on the way from the highest pH to the
      // lowest: at the start the highest went too far, later the lowest.
      if (const auto ph = error.Ph()) {
        const bool atStart = *ph == inputs.phMax;
        error.AddInputToCheck(atStart ? InputField::PhMax : InputField::PhMin);
        error.AddInputToCheck(atStart ? InputField::PhMin : InputField::PhMax);
      }
      break;
    case RunErrorKind::Conversion: break;
  }
}

DerivedDisplays ShowDerivedDisplays(WindowView& view, const SweepInputs& inputs,
                                    std::string_view separator) {
  try {
    const DerivedDisplays derived =
        ComputeDerivedDisplays(inputs.totalCarbonate, inputs.totalCalcium, separator);
    view.SetBoxText(BoxName::Text7, derived.carbonateMgC);
    view.SetBoxText(BoxName::Text8, derived.calciumMgCa);
    return derived;
  } catch (RunError& error) {
    const bool carbonateLarger = std::abs(inputs.totalCarbonate) >= std::abs(inputs.totalCalcium);
    error.AddInputToCheck(carbonateLarger ? InputField::TotalCarbonate : InputField::TotalCalcium);
    error.AddInputToCheck(carbonateLarger ? InputField::TotalCalcium : InputField::TotalCarbonate);
    throw;
  }
}

void Run(WindowView& view, PrintSink& printSink, std::string_view separator,
         const InputTexts& texts, PrintProgress& progress) {
  const auto startedAt = std::chrono::system_clock::now();
  BeginRun(printSink);
  SetDisplaysEnabled(view, true);
  const SweepInputs inputs = ReadSweepInputs(texts, separator);
  RefuseNegativeAmounts(inputs);
  const std::uint64_t rows = RefuseEndlessOrHugeRuns(inputs.phMax, inputs.phMin, inputs.phStep);
  const PrintPlan plan = PlanPrinting(view, printSink, rows);
  const DerivedDisplays derived = ShowDerivedDisplays(view, inputs, separator);
  const auto text = [&](InputField field) { return texts[InputIndex(field)]; };
  if (plan.header) {
    PrintHeader(printSink, {text(InputField::Ksp), text(InputField::TotalCarbonate),
                            text(InputField::TotalCalcium), derived});
  }
  view.BeginResultRun({texts, inputs, std::string(separator), startedAt});
  // A sweep may have a million rows: each row's numbers are rendered once,
  // the list line is composed from them into storage kept from row to row,
  // and the printer's variant is made only for a row that is printed.
  std::string line;
  try {
    RunSweep(inputs, [&](const SweepRow& row) {
      const FieldTexts texts(row, separator);
      AssignListLine(line, texts);
      view.AppendResultLine(line, row);
      if (plan.rows && view.PrintSelected()) {
        PrintResultRow(printSink, PrintTexts(texts));
        progress.rowPrinted = true;
      }
    });
  } catch (RunError& error) {
    NameInputsToCheck(error, inputs);
    throw;
  }
  progress.documentClosed = true;  // whether or not the printer takes it, it is not ended twice
  EndRun(printSink);
}

}  // namespace

RunOutcome CalculateCommand(WindowView& view, PrintSink& printSink,
                            std::string_view decimalSeparator) {
  InputTexts texts;
  for (const InputDescription& input : kInputs) {
    std::string& text = texts[InputIndex(input.field)];
    text = view.BoxText(input.box);
    if (text.empty()) return RunOutcome::Ignored;
  }

  std::optional<RunProblem> problem;
  RunOutcome outcome = RunOutcome::Completed;
  PrintProgress progress;
  try {
    Run(view, printSink, decimalSeparator, texts, progress);
  } catch (const RunError& error) {
    problem = error;
    outcome = RunOutcome::Failed;
  } catch (const PrintError& error) {
    problem = error;
    outcome = RunOutcome::Failed;
  } catch (const PrintCancelled& cancelled) {
    problem = cancelled;
    outcome = RunOutcome::Cancelled;
  } catch (const RunRefusal& refusal) {
    problem = refusal;
    outcome = RunOutcome::Refused;
  } catch (const RunCancelled&) {
    outcome = RunOutcome::Cancelled;
  }

  // A run that stopped early still closes its document: ended once a row is
  // on paper, so that the paper holds what the list holds; abandoned before
  // that, and whenever the printer itself failed, so that nothing stray or
  // partial is printed.
  std::optional<RunProblem> endFailure;
  if (!progress.documentClosed) {
    const bool printerFailed = problem && std::holds_alternative<PrintError>(*problem);
    if (progress.rowPrinted && !printerFailed) {
      try {
        EndRun(printSink);
      } catch (const PrintError& error) {
        endFailure = error;
      } catch (const PrintCancelled& cancelled) {
        endFailure = cancelled;
      }
    } else {
      AbandonRun(printSink);
    }
  }
  SetDisplaysEnabled(view, false);
  if (problem) view.ReportProblem(*problem);
  if (endFailure) view.ReportProblem(*endFailure);
  return outcome;
}

void ClearCommand(WindowView& view) { view.ClearResults(); }

}  // namespace dorvex
