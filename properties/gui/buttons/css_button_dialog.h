// "Button Factory": a CSS button's caption, its box and caption styles for
// the normal and the hover state, a fixed width and an icon left or right of
// the caption, with a live preview whose page offers ready-made shapes,
// shadows, gradients, fonts, paddings and icons, and named presets. The
// dialog changes no page; its caller reads it after OK.
#pragma once
#include <memory>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/buttons/css_button_preview.h"
#include "properties/core/buttons/css_button_style.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vlm {
class PresetBar;
}
namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class PanelStack;
class PreviewFileGuard;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TTextShadowGroup;
class TpaddingGroup;

class Tweb_ButtonFactory_frm2 : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Pictures of presets travel through the project's web/extimages/.
  Tweb_ButtonFactory_frm2(const std::string& projectFolder, QWidget* parent = nullptr);
  ~Tweb_ButtonFactory_frm2() override;

  // Set before showing: the caption (UTF-8, "" for "Button Caption"), the
  // style text of an existing button (else the project's last one, else the
  // preset "default"), its icon class and position.
  std::string captionText;
  std::string styleText;
  std::string lastLayout;  // the project's style of the last button made
  std::string signClass;
  std::string signPosition;

  // The button made from a preset without showing the dialog.
  void MakeFromPreset(const std::string& presetName);
  // A preset read into the controls; a management result reloads the list.
  void LoadPreset(const std::string& presetName);
  void LoadButtonCss(const std::string& style);
  std::string GetButtonCss() const;

  // Results after OK.
  std::string Caption() const;
  std::string PresetText() const;
  std::string ReportedWidth() const { return width_; }
  std::string ReportedHeight() const { return height_; }

  // A navigation of the preview page: a choice is read and the page stays.
  bool PreviewNavigation(const std::string& url);
  void RefreshPreview();
  const std::string& PreviewFile() const;
  // "BUTTON" (0) or "BUTTON HOVER" (1).
  QTabWidget* pc_button;

  QLineEdit* ed_caption;
  QLineEdit* ed_fixedwidth;
  QPushButton* btn_settings;
  PresetBar* presets;
  browser::BrowserView* chrome;
  TBackgroundGroup* backgroundGroup;
  TBoxShadowGroup* boxShadowGroup;
  TBorderRadiusGroup* radiusGroup;
  TBorderGroup* borderGroup;
  TpaddingGroup* paddingGroup;
  TMarginGroup* marginGroup;
  TFontGroup* fontGroup;
  TTextShadowGroup* textShadowGroup;
  TBackgroundGroup* hoverBackgroundGroup;
  TBoxShadowGroup* hoverBoxShadowGroup;
  TBorderGroup* hoverBorderGroup;
  TFontGroup* hoverFontGroup;
  TTextShadowGroup* hoverTextShadowGroup;

 protected:
  void FormShow() override;

 private:
  void ApplyChoice(const CssButtonChoice& choice);
  bool HoverPageActive() const;
  CssButtonLook Look() const;

  std::string projectFolder_;
  std::unique_ptr<PreviewFileGuard> previewFile_;
  std::string width_, height_;
  bool presetChosen_ = false;
};

}  // namespace vlm::props
