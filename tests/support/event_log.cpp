/*
 * Implements the event log's searching and printing. EventsBefore and EventsAfter cut a log at the
 * first event equal to a given one, using each event's defaulted equality. Each event kind gets an
 * operator<< that writes it as one short line, so that a failing test's message shows the calls in
 * the order they came.
 */
#include "tests/support/event_log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <string_view>

namespace dorvex::testing_support {

// std::find returns end when nothing matches, so the whole log is copied.
EventLog EventsBefore(const EventLog& log, const Event& event) {
  return EventLog(log.begin(), std::find(log.begin(), log.end(), event));
}

EventLog EventsAfter(const EventLog& log, const Event& event) {
  const auto found = std::find(log.begin(), log.end(), event);
  // found + 1 leaves out the matched event itself; with no match the result is empty.
  return found == log.end() ? EventLog() : EventLog(found + 1, log.end());
}

std::ostream& operator<<(std::ostream& out, const SettingApplied& event) {
  constexpr std::array<std::string_view, 3> kNames = {"A", "B", "C"};
  // The shortest text that reads back as the same float, so that a message
  // tells 12 from 12.000001.
  std::array<char, 32> value{};
  // The 32-character buffer is far more than any float's shortest form needs, so the result's ptr
  // always marks the end of the text written.
  const char* end = std::to_chars(value.data(), value.data() + value.size(), event.value).ptr;
  return out << "setting " << kNames[static_cast<std::size_t>(event.which)] << "="
             << std::string_view(value.data(), end);
}

std::ostream& operator<<(std::ostream& out, const LinePrinted& event) {
  out << "line printed:";
  // A tab is shown by its column and text in quotes; for example, items {"pH", tab 10} print as
  // line printed: "pH" tab 10.
  for (const PrintItem& item : event.items) {
    if (const auto* tab = std::get_if<PrintTab>(&item)) {
      out << " tab " << tab->column;
    } else {
      out << " \"" << std::get<std::string>(item) << '"';
    }
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const DocumentEnded&) {
  return out << "document ended";
}

std::ostream& operator<<(std::ostream& out, const DocumentAbandoned&) {
  return out << "document abandoned";
}

std::ostream& operator<<(std::ostream& out, const BoxTextSet& event) {
  // The box is shown by BoxControlName and the text in quotes, so empty and blank texts can be
  // told apart.
  return out << BoxControlName(event.box) << " set to \"" << event.text << '"';
}

std::ostream& operator<<(std::ostream& out, const BoxEnabledSet& event) {
  return out << BoxControlName(event.box) << (event.enabled ? " enabled" : " disabled");
}

std::ostream& operator<<(std::ostream& out, const RunBegun&) { return out << "run begun"; }

std::ostream& operator<<(std::ostream& out, const ResultLineAppended& event) {
  return out << "line appended: \"" << event.line << '"';
}

std::ostream& operator<<(std::ostream& out, const ResultsCleared&) {
  return out << "results cleared";
}

std::ostream& operator<<(std::ostream& out, const ProblemReported&) {
  return out << "problem reported";
}

std::ostream& operator<<(std::ostream& out, const LargePrintAsked& event) {
  return out << "asked about printing " << event.pages << " pages";
}

std::ostream& operator<<(std::ostream& out, const WaterSweepBegun& event) {
  return out << "water sweep begun: " << event.rowCount << " rows";
}

std::ostream& operator<<(std::ostream& out, const WaterRowAppended& event) {
  return out << "water row: pH " << event.ph;
}

std::ostream& operator<<(std::ostream& out, const CcppShown&) { return out << "CCPP shown"; }

}  // namespace dorvex::testing_support
