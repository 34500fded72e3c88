// "Mobile Pages Style": the look of each element of the mobile pages and
// the mobile index, edited with the CSS property panels while the preview
// shows a sample mobile page. A click on an element in the preview picks
// it; Ok stores the element CSS, the icon colour and the page background.
#pragma once
#include <QPointer>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;

namespace vlm {

namespace browser {
class BrowserView;
}
namespace props {
class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TSettingsGroup;
class TTextShadowGroup;
class TpaddingGroup;
}  // namespace props
class TWebIni;

class Tfrm_mobilecolors2 : public TfrmDefaultDialog {
  Q_OBJECT
 public:
  explicit Tfrm_mobilecolors2(TWebIni& settings, QWidget* parent = nullptr);
  ~Tfrm_mobilecolors2() override;

  // Keeps the colour list and the element CSS; an empty icon colour is
  // taken from the CSS as the build would.
  void Init(const std::string& colours, const std::string& elementCss);
  // The element CSS; with Store, MOBILE_CSS, MOBILE_ICONS_COLOR and the
  // colour list go into the settings.
  std::string GetMobileCss(bool store);
  // Writes and shows the preview page.
  void Preview();
  // A navigation of the preview: "?action" addresses stay, and an element
  // asked for is loaded. False when the navigation is cancelled.
  bool PreviewNavigation(const QUrl& url);
  void LoadElement(const std::string& name);
  void StoreElement();
  const std::string& CurrentElement() const { return element_; }

  QComboBox* cmb_presets;
  QPushButton* btn_savepreset;
  QLineEdit* ed_iconcolor;
  QLabel* lab_element;
  props::PanelStack* panels;
  props::TFontGroup* group_font;
  props::TBackgroundGroup* group_background;
  props::TpaddingGroup* group_padding;
  props::TMarginGroup* group_margins;
  props::TBorderGroup* group_border;
  props::TBoxShadowGroup* group_boxshadow;
  props::TTextShadowGroup* group_textshadow;
  QWidget* panel_active;
  QCheckBox* chb_bold;
  QCheckBox* chb_italic;
  QLineEdit* ed_activecolor;
  QComboBox* cmb_underline;
  QPointer<browser::BrowserView> chrome;

 protected:
  void FormShow() override;

 private:
  void BuildActiveFont();
  void FillPresets();
  void ChoosePreset(int index);
  void SavePreset();
  void MarkPending(props::TSettingsGroup* panel);
  void PreviewActiveFont();
  std::string ActiveFontCss() const;
  std::string PreviewFile() const;

  TWebIni& settings_;
  std::string colours_;
  std::string css_;
  std::string element_;
  std::string selector_;
  std::string pageBackground_ = "undefined";
  bool pending_ = false;
};

}  // namespace vlm
