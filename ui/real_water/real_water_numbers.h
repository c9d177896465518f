#pragma once

#include <QString>

#include <string>

namespace dorvex {

// The user's decimal separator, as the real-water commands read numbers in.
std::string UserDecimalSeparator();
// A number as the user writes it, in QLocale's format and precision.
QString LocalNumber(double value, char format, int precision);

}  // namespace dorvex
