#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvex::testing_support {

// One log of every call the commands make, on the scripted window and on the
// recording printer alike, so that the order of effects a user would see can
// be checked. Events are found by what they are, never by their position:
// the printer's by IsPrintedRow and IsColumnHeader (recording_print_sink.h).
using EventLog = std::vector<std::string>;

// The events that begin with prefix, in the order they came.
EventLog EventsStartingWith(const EventLog& log, std::string_view prefix);

// The events before the first one equal to event; the whole log when there is
// none.
EventLog EventsBefore(const EventLog& log, std::string_view event);

// The events after the first one equal to event; none when there is none.
EventLog EventsAfter(const EventLog& log, std::string_view event);

}  // namespace dorvex::testing_support
