#pragma once

#include <string>
#include <vector>

namespace dorvex {

// Makes standard output and standard error carry the program's bytes as they
// are: UTF-8 text with "\n" line ends on every system, and a console that
// shows UTF-8.
void UseUnalteredStandardStreams();

// The program's arguments, without its name, as UTF-8 on every system.
// Windows hands argv over in the ANSI code page, whose best-fit mapping turns
// full-width digits, U+2212 and U+3000 into ASCII ones, so that they would
// be read as numbers there and refused everywhere else; there the arguments
// are taken from the UTF-16 command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The decimal separator of the user's number settings, as UTF-8: the Region
// settings on Windows, the locale (LC_ALL, LC_NUMERIC, LANG) elsewhere.
std::string UserDecimalSeparator();

}  // namespace dorvex
