/*
 * Makes a line edit with the given parent and first text, named from a Latin-1 name.
 */
#include "ui/real_water/named_box.h"

#include <QLineEdit>

namespace dorvex {

QLineEdit* NamedBox(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace dorvex
