#include "ui/main_window/window_controls.h"

#include <cstddef>
#include <limits>

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QString>

#include "ui/app_setup/window_caption.h"
#include "ui/main_window/accessible_names.h"
#include "ui/main_window/find_control.h"
#include "ui/main_window/window_layout.h"
#include "ui/qt_common/fixed_pitch_font.h"
#include "ui/result_list_view/result_list_view.h"

namespace dorvex {
namespace {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The boxes and the list show numbers in columns. 16 pixels at 96 dots per
// inch is the cell height of FixedSys; at that size a Japanese gothic family
// draws its half-width characters 8 pixels wide as FixedSys does, so a
// 66-character result line fits the list's width, at any resolution.
constexpr int kFixedPitchTwips = 240;

QFont FixedPitchFont(int dotsPerInch) {
  QFont font(FixedPitchJapaneseFamily());
  font.setPixelSize(TwipsToPixels(kFixedPitchTwips, dotsPerInch));
  return font;
}

// Disabled text in the toolkit's grey is hard to read on the form's grey; a
// dark grey keeps the display boxes plainly disabled and reads at about 8:1.
constexpr Rgb kDisplayTextGrey{64, 64, 64};

void MakeDisabledTextReadable(QWidget& control) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(kDisplayTextGrey));
  control.setPalette(palette);
}

// Labels, buttons and the check box keep the toolkit's default font unless it
// has no Japanese glyphs. Then the captions would be drawn from a fallback face
// of other widths and run past their boxes, so a proportional Japanese family
// of the same size takes its place, as on a Japanese desktop.
QFont CaptionFont(const QFont& toolkitDefault) {
  if (QFontDatabase::writingSystems(toolkitDefault.family()).contains(QFontDatabase::Japanese)) {
    return toolkitDefault;
  }
  const QString fixedPitchFamily = FixedPitchJapaneseFamily();
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    if (family != fixedPitchFamily && !QFontDatabase::isFixedPitch(family)) {
      QFont font = toolkitDefault;
      font.setFamily(family);
      return font;
    }
  }
  return toolkitDefault;
}

QWidget* CreateControl(const ControlDescription& description, QWidget& window,
                       const QFont& fixedPitchFont) {
  const QString caption = QString::fromUtf8(description.caption);
  switch (description.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, &window);
      // Plain text keeps the runs of spaces that align the column headers.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(&window);
      box->setFont(fixedPitchFont);
      // Qt cuts a text at 32767 characters by default; a pasted text cut
      // short without a word would be read as something never typed.
      box->setMaxLength(std::numeric_limits<int>::max());
      return box;
    }
    case ControlKind::PushButton: return new QPushButton(caption, &window);
    case ControlKind::CheckBox: return new QCheckBox(caption, &window);
    case ControlKind::ListBox: {
      auto* list = new ResultListView(&window);
      list->setFont(fixedPitchFont);
      return list;
    }
  }
  return nullptr;
}

void ApplyColours(QWidget& control, const ControlDescription& description) {
  QPalette palette = control.palette();
  if (description.background) {
    palette.setColor(control.backgroundRole(), ToQColor(*description.background));
    control.setAutoFillBackground(true);
  }
  if (description.textColour) {
    palette.setColor(control.foregroundRole(), ToQColor(*description.textColour));
  }
  control.setPalette(palette);
}

}  // namespace

WindowControls BuildWindow(QWidget& window) {
  // Whole dots per inch, as Qt reports them on every platform it names.
  const int dpi = qRound(window.screen()->logicalDotsPerInch());
  window.setWindowTitle(QString::fromUtf8(kWindowCaption));
  window.setFixedSize(TwipsToPixels(kClientWidthTwips, dpi),
                      TwipsToPixels(kClientHeightTwips, dpi));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToQColor(kFormGrey));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setFont(CaptionFont(window.font()));

  const QFont fixedPitchFont = FixedPitchFont(dpi);
  // Created in the table's order, which Qt's Tab then follows; the labels
  // take no focus and disabled controls are passed over.
  for (const ControlDescription& description : kWindowControls) {
    QWidget* control = CreateControl(description, window, fixedPitchFont);
    control->setObjectName(QString::fromUtf8(description.name));
    const TwipsRect& twips = description.twips;
    control->setGeometry(TwipsToPixels(twips.left, dpi), TwipsToPixels(twips.top, dpi),
                         TwipsToPixels(twips.width, dpi), TwipsToPixels(twips.height, dpi));
    ApplyColours(*control, description);
  }
  NameForAssistiveTechnologies(window);

  WindowControls controls;
  for (std::size_t index = 0; index < controls.boxes.size(); ++index) {
    controls.boxes[index] = &FindControl<QLineEdit>(window, BoxControlName(BoxAt(index)));
  }
  controls.printCheck = &FindControl<QCheckBox>(window, "Check1");
  controls.calculateButton = &FindControl<QPushButton>(window, "Command1");
  controls.clearButton = &FindControl<QPushButton>(window, "Command2");
  controls.resultList = &FindControl<ResultListView>(window, "List1");
  MakeDisabledTextReadable(*controls.boxes[BoxIndex(BoxName::Text7)]);
  MakeDisabledTextReadable(*controls.boxes[BoxIndex(BoxName::Text8)]);
  return controls;
}

}  // namespace dorvex
