#pragma once

#include <QMimeData>
#include <QStringList>

#include <memory>

namespace dorvex {

// Clipboard contents as text and HTML, made only when a program asks to
// paste them and then kept for the next paste: a copy of a million rows
// makes some hundred MB of text and HTML, which would keep the window
// waiting at Ctrl+C and sit in memory whether anyone pastes or not.
class MadeWhenPasted : public QMimeData {
  Q_OBJECT

 public:
  MadeWhenPasted();
  ~MadeWhenPasted() override;

  QStringList formats() const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;
  bool Made() const { return made_ != nullptr; }

 private:
  // Both texts; none when what was copied has gone.
  virtual std::unique_ptr<QMimeData> Make() const = 0;

  mutable std::unique_ptr<QMimeData> made_;
};

}  // namespace dorvex
