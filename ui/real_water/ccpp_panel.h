#pragma once

#include <QGroupBox>

#include <array>
#include <utility>

#include "run/water_input_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvex {

struct CcppReport;

// The real-water window's CCPP panel: a water's pH, calcium and alkalinity,
// its 計算, and the CCPP with the Langelier and Ryznar indices as computed.
class CcppPanel final : public QGroupBox {
 public:
  // calcium: the box's first text, the main window's total calcium.
  CcppPanel(const QString& calcium, QWidget* parent);

  // Each box with the input it holds.
  std::array<std::pair<WaterInput, QLineEdit*>, 3> Boxes() const;
  QPushButton& CalculateButton() const { return *calculate_; }
  // The controls in the order Tab takes them.
  std::array<QWidget*, 4> TabOrder() const;

  void ShowResult(const CcppReport& report);
  void ClearResult();

 private:
  QLineEdit* ph_;
  QLineEdit* calcium_;
  QLineEdit* alkalinity_;
  QPushButton* calculate_;
  QLabel* result_;
};

}  // namespace dorvex
