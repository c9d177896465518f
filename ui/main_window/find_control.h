#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QString>
#include <QWidget>

namespace dorvex {

// The control of the window named name, which must be a Control. A name that
// matches no control of that kind is a mistake in the program, so it stops
// the window from being built, naming the control, instead of leaving a null
// pointer to be followed later.
template <class Control>
Control& FindControl(QWidget& window, std::string_view name) {
  const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  auto* control = window.findChild<Control*>(objectName, Qt::FindDirectChildrenOnly);
  if (control == nullptr) {
    throw std::logic_error("the window has no control named \"" + std::string(name) +
                           "\" of the kind its code expects");
  }
  return *control;
}

}  // namespace dorvex
