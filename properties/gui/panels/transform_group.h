// The transform panel: a rotation in whole degrees and a scale factor, each
// an edit with a slider, written as "transform" with its prefixed copy.
#pragma once
#include <QLineEdit>

#include "foundation/gui/controls/trackbar_m.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class TTransformGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  explicit TTransformGroup(QWidget* parent = nullptr);
  void LoadFromCss(const std::string& css);
  std::string GetCss() const;

  QLineEdit* RotateEdit;
  TTrackBarM* RotateBar;  // -180 to 180 degrees
  QLineEdit* ScaleEdit;
  TTrackBarM* ScaleBar;  // tenths of the factor, -10 to 30; 0 sets no scale

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RotationTyped();
  void ScaleTyped();
  // A slider moved by its own edit leaves the text as typed ("1." stays).
  bool typing_ = false;
};

}  // namespace vlm::props
