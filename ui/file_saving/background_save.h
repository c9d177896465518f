#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "ui/file_saving/save_progress.h"

class QWidget;

namespace dorvex {

// An export that may take long (a million rows): it writes its file at path
// as every export does, whole or not at all, on a thread of its own, telling
// progress how far it got and giving up when progress says the user stopped
// it. It reads the window's data but never touches the window.
using BackgroundFileExport =
    std::function<std::optional<QString>(SaveProgress& progress, const QString& path)>;

// Runs write on a thread of its own while the program's windows go on
// painting. A save that takes longer than a moment shows, over parent, a
// dialog of its steps and how far it got, with a button that stops it; no
// input reaches the program's windows until it ends, so the data written is
// the data as it was when the save began. Returns why the file could not be
// saved, or nothing once it is saved or when the user stopped it, which
// leaves the earlier file as it was and nothing beside it. Should the
// program be told to quit meanwhile, the save is stopped the same way.
std::optional<QString> SaveInBackground(QWidget& parent, const QString& path,
                                        const BackgroundFileExport& write);

}  // namespace dorvex
