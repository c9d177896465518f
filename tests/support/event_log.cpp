#include "tests/support/event_log.h"

#include <algorithm>
#include <iterator>

namespace dorvex::testing_support {

EventLog EventsStartingWith(const EventLog& log, std::string_view prefix) {
  EventLog found;
  std::copy_if(log.begin(), log.end(), std::back_inserter(found),
               [prefix](const std::string& event) { return event.starts_with(prefix); });
  return found;
}

EventLog EventsBefore(const EventLog& log, std::string_view event) {
  return EventLog(log.begin(), std::find(log.begin(), log.end(), event));
}

EventLog EventsAfter(const EventLog& log, std::string_view event) {
  const auto found = std::find(log.begin(), log.end(), event);
  return found == log.end() ? EventLog() : EventLog(found + 1, log.end());
}

}  // namespace dorvex::testing_support
