/*
 * The CCPP group box lays out three named boxes, a button and a result label in a grid. Its owner
 * reads the boxes through Boxes, connects CalculateButton, and passes each CcppReport to
 * ShowResult. ShowResult formats every number in the system locale, and ClearResult empties the
 * label.
 */
#include "ui/real_water/ccpp_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/commands/water_view.h"
#include "ui/real_water/named_box.h"
#include "ui/real_water/real_water_numbers.h"
#include "water/ccpp.h"

namespace dorvex {

CcppPanel::CcppPanel(const QString& calcium, QWidget* parent)
    : QGroupBox(QStringLiteral("CCPP（閉鎖系、方解石との平衡）"), parent),
      ph_(NamedBox(this, "ccppPh", QString())),
      calcium_(NamedBox(this, "ccppCalcium", calcium)),
      alkalinity_(NamedBox(this, "ccppAlkalinity", QString())),
      calculate_(new QPushButton(QStringLiteral("CCPPを計算"), this)),
      result_(new QLabel(this)) {
  result_->setObjectName(QStringLiteral("ccppResult"));
  // The result can be selected with the mouse, so its numbers can be copied.
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* inputs = new QGridLayout(this);
  const auto addBox = [&](int row, const QString& label, QLineEdit* box) {
    auto* caption = new QLabel(label, this);
    caption->setBuddy(box);
    inputs->addWidget(caption, row, 0);
    inputs->addWidget(box, row, 1);
  };
  addBox(0, QStringLiteral("pH"), ph_);
  addBox(1, QStringLiteral("Ca (mol/kgw)"), calcium_);
  addBox(2, QStringLiteral("アルカリ度 (eq/kgw)"), alkalinity_);
  calculate_->setObjectName(QStringLiteral("calculateCcpp"));
  inputs->addWidget(calculate_, 3, 1);
  // The label spans rows 0 to 3 of column 2. Stretching that column gives the label all the spare
  // width.
  inputs->addWidget(result_, 0, 2, 4, 1);
  inputs->setColumnStretch(2, 1);
}

std::array<std::pair<WaterInput, QLineEdit*>, 3> CcppPanel::Boxes() const {
  return {{{WaterInput::Ph, ph_},
           {WaterInput::Calcium, calcium_},
           {WaterInput::Alkalinity, alkalinity_}}};
}

std::array<QWidget*, 4> CcppPanel::TabOrder() const {
  return {ph_, calcium_, alkalinity_, calculate_};
}

void CcppPanel::ShowResult(const CcppReport& report) {
  const water::CcppResult& result = report.result;
  // Without a pHs, the indices say so rather than stand for something else.
  const auto index = [&result](double water::ScalingIndices::*value) {
    // The member pointer picks langelier or ryznar. Without scaling, both show a dash.
    return result.scaling ? LocalNumber((*result.scaling).*value, 'f', 3) : QStringLiteral("—");
  };
  // A single multi-argument arg fills %1 to %8 in one pass, so a formatted number cannot be taken
  // for a placeholder. CCPP appears twice: as mg/L as CaCO3 (mol/kgw times
  // kCalciumCarbonateMgPerMol, 3 decimals) and in mol/kgw with 'e' and 5 digits. %8 adds the pHs
  // note only when scaling is empty.
  result_->setText(
      QStringLiteral("CCPP: %1 mg/L as CaCO3（%2 mol/kgw）\n平衡時の pH: %3\n飽和指数: %4\n"
                     "ランゲリア指数: %5\nライズナー指数: %6\n"
                     "（両指数は本モデルの定数と活量による、%7 ℃）%8")
          .arg(LocalNumber(result.ccpp * water::kCalciumCarbonateMgPerMol, 'f', 3),
               LocalNumber(result.ccpp, 'e', 5), LocalNumber(result.phAtEquilibrium, 'f', 3),
               LocalNumber(result.saturationIndex, 'f', 3),
               index(&water::ScalingIndices::langelier), index(&water::ScalingIndices::ryznar),
               LocalNumber(report.celsius, 'g', 6),
               result.scaling ? QString()
                              : QStringLiteral("\nこの水を方解石で飽和させる pH（pHs）は、"
                                               "Ca とアルカリ度を保ったままではありません。")));
}

void CcppPanel::ClearResult() { result_->clear(); }

}  // namespace dorvex
