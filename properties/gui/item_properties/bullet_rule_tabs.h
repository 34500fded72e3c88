// The bullet and horizontal rule tabs of the item properties dialog: a
// bullet's vertical alignment and spacing; a rule's colour, thickness,
// alignment, width in pixels or percent and line style.
#pragma once
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vlm::props {

class BulletTab : public QWidget {
  Q_OBJECT

 public:
  explicit BulletTab(QWidget* parent = nullptr);
  QComboBox* cmb_bulletalignment;
  QSpinBox* ud_hspaceBUllet;
  QSpinBox* ud_vspaceBUllet;
};

class RuleTab : public QWidget {
  Q_OBJECT

 public:
  explicit RuleTab(QWidget* parent = nullptr);
  // Colour: a colour number, or clNone for the text's colour.
  void Load(std::uint32_t colour, int lineWidth, int width, bool percent, int align, const QString& style);
  std::uint32_t Colour() const;

  QLineEdit* ed_rulecolor;
  QPushButton* btn_rulecolor;
  QPushButton* btn_samecolor;
  QSpinBox* ud_hr_linewidth;
  QComboBox* cmb_hr_alignment;
  QSpinBox* ed_hrWidth;
  QRadioButton* rb_hrpixels;
  QRadioButton* rb_hrpercent;
  QComboBox* chb_hr_style;
};

}  // namespace vlm::props
