#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "report/print_sink.h"
#include "run/box_name.h"

namespace dorvex::testing_support {

// One log of every call the commands make, on the scripted window and on the
// recording printer alike, so that the order of effects a user would see can
// be checked. Each call is kept as what it is, with its arguments, and
// compared as such; events are found by their kind, never by their position.

// The recording printer's calls.
struct SettingApplied {
  PrintSetting which = PrintSetting::A;
  float value = 0;
  bool operator==(const SettingApplied&) const = default;
};
struct LinePrinted {
  PrintLineItems items;
  bool operator==(const LinePrinted&) const = default;
};
struct DocumentEnded {
  bool operator==(const DocumentEnded&) const = default;
};
struct DocumentAbandoned {
  bool operator==(const DocumentAbandoned&) const = default;
};

// The scripted window's calls. What a run begins with and the problems
// reported are kept whole by the window itself (runs, problems); the log
// holds when they came.
struct BoxTextSet {
  BoxName box = BoxName::Text1;
  std::string text;
  bool operator==(const BoxTextSet&) const = default;
};
struct BoxEnabledSet {
  BoxName box = BoxName::Text1;
  bool enabled = false;
  bool operator==(const BoxEnabledSet&) const = default;
};
struct RunBegun {
  bool operator==(const RunBegun&) const = default;
};
struct ResultLineAppended {
  std::string line;
  bool operator==(const ResultLineAppended&) const = default;
};
struct ResultsCleared {
  bool operator==(const ResultsCleared&) const = default;
};
struct ProblemReported {
  bool operator==(const ProblemReported&) const = default;
};
struct LargePrintAsked {
  std::uint64_t pages = 0;
  bool operator==(const LargePrintAsked&) const = default;
};

// The real-water window's: a sweep begun with the rows it announced, a row
// by its pH, a CCPP shown (and, as for the main window, a problem reported).
struct WaterSweepBegun {
  std::uint64_t rowCount = 0;
  bool operator==(const WaterSweepBegun&) const = default;
};
struct WaterRowAppended {
  double ph = 0;
  bool operator==(const WaterRowAppended&) const = default;
};
struct CcppShown {
  bool operator==(const CcppShown&) const = default;
};

using Event =
    std::variant<SettingApplied, LinePrinted, DocumentEnded, DocumentAbandoned, BoxTextSet,
                 BoxEnabledSet, RunBegun, ResultLineAppended, ResultsCleared, ProblemReported,
                 LargePrintAsked, WaterSweepBegun, WaterRowAppended, CcppShown>;
using EventLog = std::vector<Event>;

// The events of one kind, in the order they came.
template <class Kind>
std::vector<Kind> EventsOf(const EventLog& log) {
  std::vector<Kind> found;
  for (const Event& event : log) {
    if (const auto* kind = std::get_if<Kind>(&event)) found.push_back(*kind);
  }
  return found;
}

// The events before the first one equal to event; the whole log when there is
// none.
EventLog EventsBefore(const EventLog& log, const Event& event);

// The events after the first one equal to event; none when there is none.
EventLog EventsAfter(const EventLog& log, const Event& event);

// Each event as a line of text, for the message of a test that fails.
std::ostream& operator<<(std::ostream& out, const SettingApplied& event);
std::ostream& operator<<(std::ostream& out, const LinePrinted& event);
std::ostream& operator<<(std::ostream& out, const DocumentEnded& event);
std::ostream& operator<<(std::ostream& out, const DocumentAbandoned& event);
std::ostream& operator<<(std::ostream& out, const BoxTextSet& event);
std::ostream& operator<<(std::ostream& out, const BoxEnabledSet& event);
std::ostream& operator<<(std::ostream& out, const RunBegun& event);
std::ostream& operator<<(std::ostream& out, const ResultLineAppended& event);
std::ostream& operator<<(std::ostream& out, const ResultsCleared& event);
std::ostream& operator<<(std::ostream& out, const ProblemReported& event);
std::ostream& operator<<(std::ostream& out, const LargePrintAsked& event);
std::ostream& operator<<(std::ostream& out, const WaterSweepBegun& event);
std::ostream& operator<<(std::ostream& out, const WaterRowAppended& event);
std::ostream& operator<<(std::ostream& out, const CcppShown& event);

}  // namespace dorvex::testing_support
