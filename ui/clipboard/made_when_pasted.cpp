/*
 * Makes the texts on the first request for any format and keeps them for every later request.
 */
#include "ui/clipboard/made_when_pasted.h"

namespace dorvex {

MadeWhenPasted::MadeWhenPasted() = default;

MadeWhenPasted::~MadeWhenPasted() = default;

QStringList MadeWhenPasted::formats() const {
  return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QVariant MadeWhenPasted::retrieveData(const QString& mimeType, QMetaType type) const {
  if (!made_) made_ = Make();
  // When Make gives nothing, every format comes back empty, and the next request tries Make again.
  if (!made_) return {};
  if (type.id() == QMetaType::QString) {
    if (mimeType == QLatin1String("text/plain")) return made_->text();
    if (mimeType == QLatin1String("text/html")) return made_->html();
  }
  return made_->data(mimeType);
}

}  // namespace dorvex
