#pragma once

#include <QString>

#include <functional>
#include <span>

#include "run/box_name.h"
#include "ui/result_list_view/result_list_view.h"

class QAction;
class QKeySequence;
class QLineEdit;
class QWidget;

namespace dorvex {

class ResultListModel;
class WindowView;

// What the main window hands each feature a build may lack (the workbook, the
// chart, real water) when it installs it. A feature is a library of its own
// with one function, void Install<Feature>(const WindowFeatureHost&), that
// adds its item to the list's menu (AddMenuItem) and connects it. The main
// window calls the install function of every feature the build links
// (ui/main_window/linked_features.h); which those are, CMake alone decides.
// Everything here lives as long as the window does.
struct WindowFeatureHost {
  // The main window: the parent of the feature's windows and dialogs, and
  // where a key the whole window takes is added.
  QWidget& window;
  ResultListView& list;
  const ResultListModel& results;
  // The main window's boxes, as typed.
  const WindowView& boxes;
  // The boxes themselves, at their BoxIndex, for a feature that follows
  // what the user types.
  std::span<QLineEdit* const, kBoxCount> inputs;
};

// Adds a feature's item to the list's menu at the end of section; a key, if
// any, is taken by the whole main window, and the item is enabled while
// enabledWhen says so, or always without it.
QAction& AddMenuItem(const WindowFeatureHost& host, ListMenuSection section, const QString& text,
                     const QKeySequence& key, std::function<bool()> enabledWhen = {});

}  // namespace dorvex
