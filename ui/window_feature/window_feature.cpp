/*
 * Adds a feature's item to the result list's menu and, when the item has a key, lets the whole
 * main window take that key.
 */
#include "ui/window_feature/window_feature.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace dorvex {

QAction& AddMenuItem(const WindowFeatureHost& host, ListMenuSection section, const QString& text,
                     const QKeySequence& key, std::function<bool()> enabledWhen) {
  QAction& item = host.list.AddFeatureItem(section, text, std::move(enabledWhen));
  if (!key.isEmpty()) {
    item.setShortcut(key);
    item.setShortcutContext(Qt::WindowShortcut);
    // The action is added to the window so its key works while the list's menu is closed.
    host.window.addAction(&item);
  }
  return item;
}

}  // namespace dorvex
