#pragma once

class QWidget;

namespace dorvex {

class ResultListModel;
class ResultListView;
class WindowView;

// What the main window hands each feature a build may lack (the workbook, the
// chart, real water) when it installs it. A feature is a library of its own
// with one function, void Install<Feature>(const WindowFeatureHost&), that
// takes its item of the list's menu: shows it and connects it. The main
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
};

}  // namespace dorvex
