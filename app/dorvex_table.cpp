// dorvex-table: the result table in a terminal or a script. The six arguments
// are read exactly as the window reads its six boxes, through the same
// command, so the terminal and the window can never disagree on a digit.
#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analysis_table.h"
#include "app/dosing_table.h"
#include "app/run_problem_text.h"
#include "app/standard_output_buffer.h"
#include "app/table_arguments.h"
#include "app/user_platform.h"
#include "app/version.h"
#include "app/water_table.h"
#include "report/csv_table.h"
#include "report/plain_text_print_sink.h"
#include "run/input_table.h"
#include "run/read_inputs.h"
#include "ui/commands/commands.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include <filesystem>

#include "workbook/result_workbook.h"
#endif

namespace {

using namespace dorvex;

// Only the first usage line is built at run time, in Usage(), because its operands come from
// kInputs; this text follows it unchanged.
constexpr std::string_view kUsageAfterFirstLine =
    "       dorvex-table --water [--temperature T] [--nacl M] [--csv]\n"
    "                    TOTAL_CARBONATE TOTAL_CALCIUM PH_MIN PH_MAX PH_STEP\n"
    "       dorvex-table --ccpp [--temperature T] [--nacl M] [--csv] PH CALCIUM ALKALINITY\n"
    "       dorvex-table --analysis FILE [--csv | --xlsx OUT]\n"
    "       dorvex-table --dose CHEMICAL --target GOAL=VALUE [--soften]\n"
    "                    [--flow M3H [--strength PCT]] [--curve] [--csv | --xlsx OUT] FILE\n"
    "\n"
    "Sweeps the pH from PH_MAX down to PH_MIN in steps of PH_STEP and writes one\n"
    "result line per pH: pH, calcium carbonate solubility (mg/L), precipitated\n"
    "calcium carbonate (mg/L), dissolved Ca (mg-Ca/L), CO3-- in solution (mg-C/L).\n"
    "The totals are in mol/L. Numbers are read and written with the decimal\n"
    "separator of the locale (LC_ALL, LC_NUMERIC, LANG; on Windows, of the\n"
    "Region settings).\n"
    "\n"
    "  --report    write the printed report instead of the list lines\n"
    "  --csv       write CSV instead (RFC 4180, lines ending in CR LF): a header\n"
    "              line, then each row's seven numbers as the shortest text that\n"
    "              reads back as the same double, with \".\" whatever the locale\n"
    "  --xlsx FILE write an Excel workbook to FILE instead: the run's conditions,\n"
    "              a header row of the column titles, then each row's seven\n"
    "              numbers as numbers; written only when the run completes, and\n"
    "              whole or not at all\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n"
    "  --          end of options (for a PH_MIN such as -1 it is not needed)\n"
    "\n"
    "Options may stand anywhere among the arguments; none may be given twice.\n"
    "\n"
    "Real water (temperature, activity coefficients and ion pairs as PHREEQC 3.8.9\n"
    "computes them with phreeqc.dat; 1 atm, calcite, a background of NaCl):\n"
    "  --water     sweep the pH as above and write per pH: pH, saturation index of\n"
    "              calcite before anything precipitates, calcite precipitated,\n"
    "              dissolved Ca, free CO3-- and ionic strength (mol/kgw); the\n"
    "              totals are in mol/kg of water\n"
    "  --ccpp      the calcium carbonate precipitation potential of a water given\n"
    "              by PH, CALCIUM (mol/kgw) and ALKALINITY (eq/kgw), closed system:\n"
    "              CCPP in mol/kgw and mg/L as CaCO3, pH at equilibrium, initial\n"
    "              saturation index; negative: calcite the water would dissolve\n"
    "  --temperature T  water temperature in degrees Celsius, 0 to 100 (default 25)\n"
    "  --nacl M    background NaCl in mol/kgw, 0 or above and below 1.2 (default 0)\n"
    "A real-water table outside the model's range (temperature, totals not above\n"
    "zero, ionic strength above 1.2 mol/kgw after calcite precipitates) is\n"
    "refused, as are a CCPP water that would hold CO2 above 1 atm and a --water\n"
    "range the wrong way round for its step. A --water sweep writes every pH it\n"
    "can compute and names each run of pH values it cannot, and why, on\n"
    "standard error.\n"
    "  --analysis FILE  analyse each water of FILE, a CSV (\".\" decimal point)\n"
    "              or an .xlsx workbook (its first worksheet; number cells or\n"
    "              text as in the CSV), with a header row naming its columns:\n"
    "              name (optional), temperature_c, ph, ph_temperature_c\n"
    "              (optional; default temperature_c), ca_mg_per_l, mg_mg_per_l,\n"
    "              na_mg_per_l, k_mg_per_l, cl_mg_per_l, so4_mg_per_l,\n"
    "              no3_mg_per_l (each 0 when left out),\n"
    "              alkalinity_mg_per_l_as_caco3; write per water\n"
    "              its inputs, ionic strength, charge balance (%), saturation\n"
    "              indices of calcite, aragonite, dolomite and gypsum, log pCO2,\n"
    "              Langelier and Ryznar indices, CCPP (mg/L as CaCO3) and pH at\n"
    "              equilibrium closed and open (log pCO2 -3.4), and the problem\n"
    "              of a water that has no results\n"
    "  --dose CHEMICAL  the dose of CHEMICAL (NaOH, Ca(OH)2, Na2CO3, CO2, HCl,\n"
    "              H2SO4, NaHCO3 or Mg(OH)2) that brings each water of FILE (an\n"
    "              --analysis file) to\n"
    "              the --target: ph=VALUE, si=VALUE (saturation index of\n"
    "              calcite, nothing precipitating) or ccpp=VALUE (closed CCPP,\n"
    "              mg/L as CaCO3); write per water its inputs, the dose\n"
    "              (mmol/kgw and mg/L of pure chemical) and the water after it:\n"
    "              pH, saturation index, CaCO3 precipitated, Ca, alkalinity and\n"
    "              hardness (mg/L as CaCO3), Langelier and Ryznar indices, CCPP\n"
    "              closed and open, ionic strength; a target the chemical cannot\n"
    "              reach (an acid to raise the pH, a pH beyond what it gives\n"
    "              below the ionic strength limit or 1 atm of CO2, a target\n"
    "              already passed) is that water's problem\n"
    "  --soften    with ph=VALUE: calcite precipitates while the pH is held\n"
    "              (lime or caustic softening), never dissolves\n"
    "  --flow M3H  the flow dosed, m3/h: adds the product in kg/h and kg/day\n"
    "              and the sludge of dry CaCO3 in kg/day\n"
    "  --strength PCT  the product's strength, % (default 100)\n"
    "  --curve     write each water's titration curve instead of the results:\n"
    "              201 doses from none to twice the dose found, with pH,\n"
    "              saturation index, closed CCPP and CaCO3 precipitated; with\n"
    "              --xlsx the curves are a second sheet beside the results\n"
    "\n"
    "Exit status: 0 done, 1 the calculation failed (--analysis: a water could\n"
    "not be read or computed; --water: a pH did not converge, even when other\n"
    "rows were written), 2 misuse or a refused run (--analysis: a file that\n"
    "cannot be used, or a water refused; --dose as --analysis, a target not\n"
    "reached among the refusals; --water: a pH refused, even when other rows\n"
    "were written), 3 standard output or the --xlsx file could not be written.\n";

// The operands of the default model, as kInputs names them.
std::string DefaultOperands() {
  // A space goes before every operand except the first, so the line has no leading or trailing
  // space.
  std::string operands;
  for (const InputDescription& input : kInputs) {
    if (!operands.empty()) operands += ' ';
    operands += input.operand;
  }
  return operands;
}

std::string Usage() {
  // The help text is assembled anew on each call; it is used only for --help.
  return "Usage: dorvex-table [--report | --csv | --xlsx FILE] " + DefaultOperands() + "\n" +
         std::string(kUsageAfterFirstLine);
}

// Exit status 3 is shared by standard output failures and workbook failures, whether the workbook
// is written here or by the analysis and dosing tables.
constexpr int kOutputFailureStatus = 3;

// An input's argument as a message names it: "TOTAL_CARBONATE (argument 2)",
// with what more there is to say of it inside the parentheses.
std::string ArgumentName(InputField field, std::string_view aside = {}) {
  // InputIndex is zero-based, so a field at index 1 is named "argument 2". With an aside, the text
  // goes inside the same parentheses after a comma: "NAME (argument 2, aside)".
  std::string name =
      std::string(InputOf(field).operand) + " (argument " + std::to_string(InputIndex(field) + 1);
  if (!aside.empty()) name += ", " + std::string(aside);
  return name + ")";
}

// The window view of a terminal: the arguments are the boxes, standard output
// is the list, and problems wait for the exit status.
class TerminalView final : public WindowView {
 public:
  TerminalView(const InputTexts& arguments, TableOutput output, std::ostream& out)
      : arguments_(arguments), output_(output), out_(out) {}

  // The operands stand in for the window's boxes, so the command reads them exactly as it would
  // read typed box text.
  std::string BoxText(BoxName box) const override { return arguments_[BoxIndex(box)]; }
  // Nothing can be written back into a command-line argument, so this, box enabling and clearing
  // do nothing.
  void SetBoxText(BoxName, const std::string&) override {}
  // A refused run writes nothing, not even the CSV header.
  void BeginResultRun(const RunConditions& conditions) override {
    conditions_ = conditions;
    // The CSV header is queued only when a run begins, so a run refused before it starts leaves
    // standard output empty.
    if (output_ == TableOutput::Csv) pending_.append(kCsvHeader);
  }
  void SetBoxEnabled(BoxName, bool) override {}
  bool PrintSelected() const override { return output_ == TableOutput::Report; }
  // Lines are gathered and written in large pieces: a stream write per line
  // would cost more than formatting the line.
  void AppendResultLine(const std::string& line, const SweepRow& row) override {
    switch (output_) {
      case TableOutput::ListLines: pending_.append(line).push_back('\n'); break;
      case TableOutput::Csv: AppendCsvLine(pending_, row); break;
      // Workbook rows are only collected, and the size check is skipped because `pending_` does
      // not grow.
      case TableOutput::Xlsx: rows_.push_back(row); return;
      // The report is written by the print sink, not through this view.
      case TableOutput::Report: return;
    }
    // Output is written once `pending_` reaches 65536 bytes, so each stream write carries at least
    // that much except the last.
    if (pending_.size() >= kWriteSize) WritePending();
  }
  void ClearResults() override {}
  // Only the latest problem is kept; a later report replaces an earlier one.
  void ReportProblem(const RunProblem& problem) override { problem_ = problem; }
  // A report written to a terminal or a file has no pages to count.
  PrintChoice ConfirmLargePrint(std::uint64_t) override { return PrintChoice::Print; }

  const std::optional<RunProblem>& Problem() const { return problem_; }
  const RunConditions& Conditions() const { return conditions_; }
  // The rows of a workbook, kept until the run is over.
  const std::vector<SweepRow>& Rows() const { return rows_; }

  // Writes the lines gathered so far; once more when the run is over.
  void WritePending() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }

 private:
  // This is a copy of the operand texts, so the view does not depend on the caller's array
  // outliving it.
  InputTexts arguments_;
  TableOutput output_;
  std::ostream& out_;
  std::optional<RunProblem> problem_;
  // This holds what BeginResultRun was given; the workbook uses it as the run's conditions.
  RunConditions conditions_;
  // Filled only for --xlsx output, and read by WriteWorkbook after the run.
  std::vector<SweepRow> rows_;
  static constexpr std::size_t kWriteSize = std::size_t{1} << 16;
  std::string pending_;
};

std::string Describe(const RunProblem& problem) {
  // A run error names the argument it came from when it has a field; otherwise the argument text
  // is left empty and DescribeRunError omits the " in ..." part.
  if (const auto* error = std::get_if<RunError>(&problem)) {
    std::string argument;
    if (const auto field = error->Field()) argument = ArgumentName(*field);
    return DescribeRunError(*error, argument);
  }
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) {
    // Only a negative input gets its argument and meaning named here; every other refusal reason
    // is described by DescribeRefusal.
    if (refusal->reason == RefusalReason::NegativeInput) {
      return "refused: " +
             ArgumentName(refusal->field, "the " + std::string(InputOf(refusal->field).meaning)) +
             " is negative; concentrations and the Ksp cannot be below zero";
    }
    return DescribeRefusal(refusal->reason);
  }
  if (std::holds_alternative<PrintCancelled>(problem)) return "printing cancelled";
  // Any alternative not matched above is taken as a PrintError, and its what() text follows the
  // prefix.
  return std::string("printing failed: ") + std::get<PrintError>(problem).what();
}

// The problem alone: the whole help would bury the one line that matters.
int Misuse(std::string_view problem) {
  // This goes to standard error and writes nothing to standard output.
  std::cerr << "dorvex-table: " << problem << "\n"
            << "Try 'dorvex-table --help' for more information.\n";
  return 2;
}

// A workbook is a file handed on whole, so only a completed run writes one.
int WriteWorkbook(const TerminalView& view, std::string_view path) {
#if defined(DORVEX_HAS_WORKBOOK)
  // The rows are read by index through the accessor rather than copied; the lambda refers to
  // `rows`, which stays alive until WriteResultWorkbook returns.
  const std::vector<SweepRow>& rows = view.Rows();
  const WorkbookRun run{view.Conditions(), rows.size(),
                        [&](std::size_t index) -> const SweepRow& { return rows[index]; }};
  // The path's bytes are taken as UTF-8 when the filesystem path is built. `{&run, 1}` passes a
  // span holding this single run.
  const auto failure = WriteResultWorkbook(
      std::filesystem::path(std::u8string(path.begin(), path.end())), {&run, 1});
  if (!failure) return 0;
  std::cerr << "dorvex-table: cannot write " << path << ": " << *failure << "\n";
#else
  (void)view;
  std::cerr << "dorvex-table: cannot write " << path
            << ": this build writes no .xlsx files (it was built without libxlsxwriter)\n";
#endif
  return kOutputFailureStatus;
}

int RunStatus(RunOutcome outcome) {
  // A completed run gives 0 and a failed one 1. A refused, ignored or cancelled run gives 2, the
  // same status as misuse.
  switch (outcome) {
    case RunOutcome::Completed: return 0;
    case RunOutcome::Failed: return 1;
    case RunOutcome::Refused:
    case RunOutcome::Ignored:
    case RunOutcome::Cancelled: return 2;
  }
  // This is reached only for a value that none of the listed enumerators matches.
  return 1;
}

// Flushes out; a failure to write it outranks whatever the run achieved, for
// the output is not what the run made.
int FinishOutput(std::ostream& out, const StandardOutputBuffer& buffer, int status) {
  // Flushing pushes the buffered bytes to stdout, so a write error surfaces in the buffer before
  // it is checked.
  out.flush();
  // WriteError() returns an errno value, 0 when every write succeeded.
  if (buffer.WriteError() == 0) return status;
  std::cerr << "dorvex-table: cannot write standard output: " << std::strerror(buffer.WriteError())
            << "\n";
  return kOutputFailureStatus;
}

}  // namespace

int main(int argc, char** argv) {
  UseUnalteredStandardStreams();
  // Standard output then goes through `outBuffer` instead of stdio's own synchronisation, so every
  // write failure is recorded in one place.
  std::ios::sync_with_stdio(false);
  StandardOutputBuffer outBuffer(stdout);
  std::ostream out(&outBuffer);
  const std::vector<std::string> programArguments = ProgramArguments(argc, argv);
  // These views point into `programArguments`, which must outlive `parsed` and `arguments`.
  const std::vector<std::string_view> words(programArguments.begin(), programArguments.end());
  const auto parsed = ParseTableArguments(words);
  // An argument problem ends the program before anything is written to standard output.
  if (const auto* misuse = std::get_if<ArgumentMisuse>(&parsed)) return Misuse(misuse->problem);
  const TableArguments& arguments = std::get<TableArguments>(parsed);
  if (arguments.help) {
    out << Usage();
    // Help and version text go through FinishOutput too, so a full disk or closed pipe gives
    // status 3 rather than 0.
    return FinishOutput(out, outBuffer, 0);
  }
  if (arguments.version) {
    out << "dorvex-table " << kVersion << "\n";
    return FinishOutput(out, outBuffer, 0);
  }
  if (arguments.model == TableModel::Analysis) {
    // Analysis and dosing report their problems directly on std::cerr as they find them, and hand
    // back their own status.
    const int status =
        RunAnalysisTable(arguments, UserDecimalSeparator(), out, std::cerr, kOutputFailureStatus);
    return FinishOutput(out, outBuffer, status);
  }
  if (arguments.model == TableModel::Dosing) {
    const int status =
        RunDosingTable(arguments, UserDecimalSeparator(), out, std::cerr, kOutputFailureStatus);
    return FinishOutput(out, outBuffer, status);
  }
  if (arguments.model != TableModel::Default) {
    // The real-water models each have their own operand count; a wrong count is a misuse, and
    // nothing is computed.
    const std::size_t expected = RequiredCount(WaterTableInputs(arguments.model));
    if (arguments.operands.size() != expected) {
      return Misuse("expected " + std::to_string(expected) + " arguments");
    }
    const WaterTableOutcome outcome = RunWaterTable(arguments, UserDecimalSeparator(), out);
    // The status is fixed once standard output is flushed. The problems are written after that, so
    // they follow the table rather than interleaving with it.
    const int status = FinishOutput(out, outBuffer, RunStatus(outcome.outcome));
    for (const std::string& problem : outcome.problems) {
      std::cerr << "dorvex-table: " << problem << "\n";
    }
    return status;
  }
  if (arguments.operands.size() != kInputCount) {
    // The default model needs exactly kInputCount operands, each in the position kInputs gives it.
    return Misuse("expected six arguments, got " + std::to_string(arguments.operands.size()));
  }
  InputTexts boxes;
  for (const InputDescription& input : kInputs) {
    const std::size_t index = InputIndex(input.field);
    // An empty operand, such as one given as '' in a shell, is a misuse and not a calculation
    // error, so the run never starts.
    if (arguments.operands[index].empty()) {
      return Misuse("argument " + std::to_string(index + 1) + " (" + std::string(input.operand) +
                    ") is empty");
    }
    boxes[index] = arguments.operands[index];
  }

  TerminalView view(boxes, arguments.output, out);
  PlainTextPrintSink printSink(out);
  // The same command the window uses reads the boxes, runs the sweep, and sends lines or the
  // report to the view and the print sink.
  const RunOutcome outcome = CalculateCommand(view, printSink, UserDecimalSeparator());
  // This writes the last lines, those under the 65536-byte threshold. It must come before
  // FinishOutput so that the flush and the error check cover them.
  view.WritePending();
  int status = FinishOutput(out, outBuffer, RunStatus(outcome));
  if (arguments.output == TableOutput::Xlsx && outcome == RunOutcome::Completed) {
    // With --xlsx nothing of the run reaches standard output, so the workbook's outcome, 0 or 3,
    // becomes the status.
    status = WriteWorkbook(view, arguments.xlsxPath);
  }
  // The problem is told after all output is written, so it stands on its own as the last line on
  // standard error.
  if (view.Problem()) std::cerr << "dorvex-table: " << Describe(*view.Problem()) << "\n";
  return status;
}
