#pragma once

#include <QTemporaryDir>

namespace dorvex {

// The program keeps no settings between runs. Qt's file dialog, however,
// stores its history in the user's settings (QtProject.conf) whenever it
// closes; while this object lives, Qt's settings go into a folder of its own
// instead, which goes when the program ends (on Windows the dialog keeps
// its history in the registry, where Qt offers no other place).
class NoKeptSettings {
 public:
  NoKeptSettings();

 private:
  QTemporaryDir folder_;
};

}  // namespace dorvex
