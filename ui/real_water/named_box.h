#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace dorvex {

// A box of the real-water window holding text, named for the tests and
// the window's own look-ups.
QLineEdit* NamedBox(QWidget* parent, const char* name, const QString& text);

}  // namespace dorvex
