#include "ui/app_setup/no_kept_settings.h"

#include <QSettings>

namespace dorvex {

#if defined(_WIN32)

NoKeptSettings::NoKeptSettings() = default;

#else

// Qt's file dialog opens its settings in the native format, which on Linux
// and the BSDs is an INI file like IniFormat's.
NoKeptSettings::NoKeptSettings() {
  if (!folder_.isValid()) return;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }
}

#endif

}  // namespace dorvex
