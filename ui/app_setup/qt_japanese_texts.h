#pragma once

class QCoreApplication;

namespace dorvex {

// Qt's own texts, those of the file dialogs, their questions and the text
// boxes' menus, in Japanese like the rest of the program, whatever the
// system's language. Qt's Japanese translation is looked for where Qt keeps
// its translations (Debian: qt6-translations-l10n). Returns false when it is
// not there; Qt then speaks English.
bool InstallJapaneseQtTexts(QCoreApplication& application);

}  // namespace dorvex
