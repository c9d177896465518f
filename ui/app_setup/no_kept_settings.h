#pragma once

#include <QTemporaryDir>

namespace dorvex {

// The program keeps no settings between runs. Qt's file dialog, however,
// stores its history in the user's settings (QtProject.conf) whenever it
// closes; while this object lives, Qt's settings go into a folder of its own
// instead, which goes when the program ends, by its window or by a signal
// (QuitOnSignals). On Windows the dialog keeps its history in the registry,
// where Qt offers no other place; no folder is made there, for it would hold
// nothing, and the end of a session, which stops the program without
// destroying its objects, would leave it behind.
class NoKeptSettings {
 public:
  NoKeptSettings();

#if !defined(_WIN32)
 private:
  QTemporaryDir folder_;
#endif
};

}  // namespace dorvex
