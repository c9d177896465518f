#include "ui/app_setup/no_kept_settings.h"

#include <QSettings>

namespace dorvex {

// Qt's file dialog opens its settings in the native format, which on Linux
// and the BSDs is an INI file like IniFormat's; on Windows it is the
// registry, whose place no path changes.
NoKeptSettings::NoKeptSettings() {
  if (!folder_.isValid()) return;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }
}

}  // namespace dorvex
