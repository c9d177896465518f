// dorvex-print-run: whole runs of the Calculate command through the real
// system-printer sink, for the CUPS tests. A scripted window holds the six
// inputs from the command line and ticks or clears the print box.
//
// usage: dorvex-print-run --print|--no-print [--runs N] [--stop-at-page N]
//                         KSP CARBONATE CALCIUM PH_MIN PH_MAX PH_STEP
//
// Before every run after the first it waits for a line on standard input, so
// that the caller can change the printer between runs. For each run it writes
// "run K: question: N pages" when the run asked about a large report, "run K:
// painting N pages" when its document is painted (--stop-at-page stops it, as
// a user would, once that many pages are done), then
// "run K: completed", "run K: print error: MESSAGE", "run K: print cancelled"
// or "run K: failed", then "run K: N list lines". Exit status: 0 every run
// completed, 3 a run stopped on a printer failure, 4 a run whose report the
// user stopped, 1 another failure, 2 misuse.
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QGuiApplication>

#include "tests/support/event_log.h"
#include "tests/support/scripted_window.h"
#include "ui/commands/commands.h"
#include "ui/qt_printing/qt_print_sink.h"

namespace {

using namespace dorvex;

constexpr int kPrintFailureStatus = 3;
constexpr int kPrintCancelledStatus = 4;

int Misuse() {
  std::cerr << "usage: dorvex-print-run --print|--no-print [--runs N] [--stop-at-page N] "
               "KSP CARBONATE CALCIUM PH_MIN PH_MAX PH_STEP\n";
  return 2;
}

bool ReadCount(std::string_view text, int& count) {
  return std::from_chars(text.data(), text.data() + text.size(), count).ptr ==
         text.data() + text.size();
}

// Tells the pages a document has when its painting begins, and stops it at a
// given page.
class WatchingUser final : public PrintProgress {
 public:
  bool PagesPainted(int pagesDone, int pageCount) override {
    if (pagesDone == 0) std::cout << "run " << run << ": painting " << pageCount << " pages\n";
    return stopAtPage == 0 || pagesDone < stopAtPage;
  }
  void Finished() override {}

  int run = 0;
  int stopAtPage = 0;  // none
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty() || (arguments[0] != "--print" && arguments[0] != "--no-print")) {
    return Misuse();
  }
  const bool printSelected = arguments[0] == "--print";
  arguments.erase(arguments.begin());
  int runs = 1;
  WatchingUser user;
  while (arguments.size() >= 2 && (arguments[0] == "--runs" || arguments[0] == "--stop-at-page")) {
    int& count = arguments[0] == "--runs" ? runs : user.stopAtPage;
    if (!ReadCount(arguments[1], count)) return Misuse();
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 6 || runs < 1 || user.stopAtPage < 0) return Misuse();
  std::array<std::string, 6> inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = arguments[i];

  testing_support::EventLog log;
  testing_support::ScriptedWindow window(log);
  window.Type(inputs);
  window.printSelected = printSelected;
  window.keepLines = false;
  QtPrintSink printSink;
  printSink.SetProgress(&user);
  int status = 0;
  for (int run = 1; run <= runs; ++run) {
    if (run > 1) {
      std::string proceed;
      std::getline(std::cin, proceed);
    }
    log.clear();
    user.run = run;
    const RunOutcome outcome = CalculateCommand(window, printSink, ".");
    for (const auto& question : testing_support::EventsOf<testing_support::LargePrintAsked>(log)) {
      std::cout << "run " << run << ": question: " << question.pages << " pages\n";
    }
    std::optional<RunProblem> problem;
    if (!window.problems.empty()) problem = window.problems.back();
    window.problems.clear();
    std::cout << "run " << run << ": ";
    if (outcome == RunOutcome::Completed && !problem) {
      std::cout << "completed\n";
    } else if (const auto* printError = problem ? std::get_if<PrintError>(&*problem) : nullptr) {
      std::cout << "print error: " << printError->what() << '\n';
      if (status == 0) status = kPrintFailureStatus;
    } else if (problem && std::holds_alternative<PrintCancelled>(*problem)) {
      std::cout << "print cancelled\n";
      if (status == 0) status = kPrintCancelledStatus;
    } else {
      std::cout << "failed\n";
      status = 1;
    }
    std::cout << "run " << run << ": " << window.listLength << " list lines" << std::endl;
  }
  return status;
}
