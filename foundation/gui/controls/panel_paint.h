// A panel that shows nothing but one flat area of its colour: colour
// backgrounds, drawing surfaces, button bars and previews. Its bevels and
// caption are painted over.
#pragma once
#include "foundation/gui/controls/panel.h"

namespace vlm {

class TPanelPaint : public TPanel {
  Q_OBJECT

 public:
  using TPanel::TPanel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vlm
