// "Vertical List Properties": a vertical list block's container and its
// four row sections, each with its size, display, overflow, float and the
// background (and active background), border, padding, margin and radius
// panels; the container adds the accordion effect and the list's id. Beside
// them a preview shows sample rows in the sections' looks. The dialog
// changes no table itself: its caller reads Result() after OK.
#pragma once
#include <functional>
#include <string>

#include "document/core/document.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace vlm {
class PresetBar;
namespace browser {
class BrowserView;
}
}  // namespace vlm

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TMarginGroup;
class TpaddingGroup;

class Tfrm_UlProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_UlProperties(QWidget* parent = nullptr);
  ~Tfrm_UlProperties() override;

  // The project whose web/documents/ takes the preview page; without one
  // there is no preview.
  void SetPreviewProject(const std::string& projectFolder);
  void RefreshPreview();
  // The preview page as last written ("" before the first).
  const std::string& PreviewPage() const { return previewPage_; }
  std::string PreviewFile() const;

  // The next number of the project's list ids (an empty id gets "csstab_" + it).
  std::function<int()> NextListId;
  // Whether the template lets lists open and close as an accordion.
  void SetAccordionAvailable(bool available);

  void LoadBlock(const richdoc::Table& table, const std::string& tag);
  // The whole parameter text with the shown section written.
  std::string Result();
  // A preset's text ("ul.ini") becomes the parameters; the shown section is
  // loaded from it, the list's id and title kept.
  void LoadPresetText(const std::string& text);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  PresetBar* presets;
  QWidget* pages;  // the sections and their settings, shown or hidden by Settings
  QPushButton* btn_settings;
  QPushButton* btn_refresh;
  browser::BrowserView* chrome;
  QTabBar* sections;  // CONTAINER, SECTION I .. IV
  QLineEdit* ed_width;
  QLineEdit* ed_height;
  QLineEdit* ed_lineheight;
  QComboBox* cb_display;
  QComboBox* cb_overflow;
  QComboBox* cb_float;
  QCheckBox* chb_accordion;
  QComboBox* cb_openrow;
  QLineEdit* ed_id;
  QLineEdit* ed_title;
  QCheckBox* chb_idforli;
  QComboBox* cb_applyto;
  PanelStack* panels;
  TBackgroundGroup* backgroundGroup;
  TBackgroundGroup* activeGroup;
  TBorderGroup* borderGroup;
  TpaddingGroup* paddingGroup;
  TMarginGroup* marginGroup;
  TBorderRadiusGroup* radiusGroup;

  QWidget* BuildPreviewSide();
  void LoadSection(int n);
  void StoreSection(int n);
  void FollowSection();

  std::string params_;
  int shown_ = 0;
  bool settingsShown_ = false;
  std::string projectFolder_;
  std::string previewPage_;
};

}  // namespace vlm::props
