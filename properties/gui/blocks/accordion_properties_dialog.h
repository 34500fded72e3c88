// "Horizontal Accordion": the accordion's container, tab headers, active tab
// and slides, one page each, edited with one set of size, padding, margin,
// border, background and radius controls; the container page adds the id,
// title, initial slide and how tabs open. The dialog changes no table
// itself: its caller reads Result() after OK, so Cancel leaves the page as
// it was.
#pragma once
#include <functional>
#include <string>

#include "document/core/document.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabBar;

namespace vlm {
class PresetBar;
}

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TMarginGroup;
class TpaddingGroup;

class Tfrm_HUlProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_HUlProperties(QWidget* parent = nullptr);

  // The project whose web/extimages/ takes chosen pictures.
  void SetProject(const std::string& projectFolder);
  // The next number of the project's list ids (an empty id gets "csstab_" + it).
  std::function<int()> NextListId;

  void LoadBlock(const richdoc::Table& table, const std::string& params);
  // A preset's text replaces the whole text; the shown page loads from it,
  // keeping the id and title.
  void LoadPresetText(const std::string& text);
  // The whole parameter text with the shown section written.
  std::string Result();

 private:
  PresetBar* presets;
  QTabBar* sections;  // CONTAINER, TABS, ACTIVE TAB, SLIDES
  QGroupBox* sizeBox;
  QComboBox* cb_overflow;
  QLineEdit* ed_width;
  QLineEdit* ed_height;
  QGroupBox* settingsBox;
  QLineEdit* ed_id;
  QLineEdit* ed_title;
  QComboBox* cb_initialslide;
  QCheckBox* chb_onhover;
  QCheckBox* chb_autostart;
  PanelStack* panels;
  TpaddingGroup* paddingGroup;
  TMarginGroup* marginGroup;
  TBorderGroup* borderGroup;
  TBackgroundGroup* backgroundGroup;
  TBorderRadiusGroup* radiusGroup;

  // The section a page edits.
  static int SectionOfPage(int page);
  void LoadSection(int n, bool preset);
  void SaveSection(int n);

  std::string params_;
  std::string projectFolder_;
  int shown_ = 0;
  int cellHeight_ = 0;
  bool settingsShown_ = false;
};

}  // namespace vlm::props
