// FONT HOVER and FONT ACTIVE: the font of a menu's hover or active rule
// beside the menu's own rule in the template editor, shown only while the
// chosen menu has such a rule.
#pragma once
#include <QGroupBox>

#include "templates/core/css_rules/menu_state_rules.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vlm {

class ScreenColourPick;

class TMenuStateFontGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Hover: the hover group's caption and control names, else the active one's.
  explicit TMenuStateFontGroup(bool hover, QWidget* parent = nullptr);

  // The controls show the font; nothing counts as changed.
  void Load(const MenuStateFont& font);
  MenuStateFont Font() const;

  QLineEdit* ed_fontcolor;
  QPushButton* btn_fontcolor;
  QToolButton *btn_bold, *btn_italic;
  QComboBox* cmb_underline;

 signals:
  // The user changed the font; Show: the change is complete and the preview
  // may show it (a colour field is still being typed in otherwise).
  void changed(bool show);

 private:
  ScreenColourPick* pick_;
  bool loading_ = false;
};

}  // namespace vlm
