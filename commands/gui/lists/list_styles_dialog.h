// "List styles": the project's list styles in the embedded browser, each
// with a sample of its four levels; a style's edit link opens its four level
// tabs (marker type and position, indents, a bullet picture) with the list
// box and list item panels of the shown level, custom styles are added and
// deleted (kept hidden, so the others keep their numbers), and OK writes
// lists.ini, whose styles the editor's list menus and the site CSS take.
#pragma once
#include <array>
#include <string>

#include "commands/core/lists/list_style_levels.h"
#include "document/core/style_sheet.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vlm::props {
class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TMarginGroup;
class TpaddingGroup;
}  // namespace vlm::props

namespace vlm {

class TWebIni;

class ListStylesDialog : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  ListStylesDialog(TWebIni& settings, QWidget* parent = nullptr);

  const richdoc::StyleSheet& Working() const { return working_; }
  int Level() const { return level_; }

  QWidget* panel_right;
  QTabWidget* pc_levels;
  std::array<QComboBox*, kEditedListLevels> cmb_type;
  std::array<QComboBox*, kEditedListLevels> cmb_position;
  std::array<QSpinBox*, kEditedListLevels> se_leftindent;
  std::array<QSpinBox*, kEditedListLevels> se_markerindent;
  std::array<QPushButton*, kEditedListLevels> btn_bullet;
  QWidget* panel_css;
  props::TBackgroundGroup* group_ulbg;
  props::TBorderGroup* group_ulborder;
  props::TpaddingGroup* group_ulpadding;
  props::TMarginGroup* group_ulmargin;
  QCheckBox* chb_width;
  QLineEdit* ed_width;
  QComboBox* cmb_widthunit;
  props::TBackgroundGroup* group_libg;
  props::TMarginGroup* group_limargin;
  props::TpaddingGroup* group_lipadding;
  props::TBorderGroup* group_liborder;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void ShowSettingsSide(bool shown) override;
  void DeleteItem(const props::PreviewCommand& command) override;
  void AddItem(const std::string& name) override;
  void RunCommand(const props::PreviewCommand& command) override;

 private:
  QWidget* BuildLevelTab(int level);
  void BuildCssPanel();
  void BuildSettingsSide();
  richdoc::ListStyle* Edited();
  // The tabs into the style's levels, the shown level's panels into its entry.
  void StoreLevels();
  void StoreLevelPanels();
  void ShowLevelPanels();
  void LevelChanged(int level);
  void ChooseBullet(int level);
  void RebuildPage();
  void Ok();

  TWebIni& settings_;
  richdoc::StyleSheet working_;
  props::PanelStack* boxStack_ = nullptr;
  props::PanelStack* itemStack_ = nullptr;
  int level_ = 0;
  bool loading_ = false;
};

// The dialog over the project's lists.ini; true when OK wrote it.
bool ShowListStylesDialog(TWebIni& settings, QWidget* parent);

}  // namespace vlm
