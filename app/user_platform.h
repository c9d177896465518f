#pragma once

#include <string>

namespace dorvex {

// Makes standard output and standard error carry the program's bytes as they
// are: UTF-8 text with "\n" line ends on every system, and a console that
// shows UTF-8.
void UseUnalteredStandardStreams();

// The decimal separator of the user's number settings, as UTF-8: the Region
// settings on Windows, the locale (LC_ALL, LC_NUMERIC, LANG) elsewhere.
std::string UserDecimalSeparator();

}  // namespace dorvex
