/*
 * Both helpers read QLocale::system() at each call, so they follow the user's settings as they are
 * at that moment.
 */
#include "ui/real_water/real_water_numbers.h"

#include <QLocale>

namespace dorvex {

std::string UserDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString LocalNumber(double value, char format, int precision) {
  return QLocale::system().toString(value, format, precision);
}

}  // namespace dorvex
