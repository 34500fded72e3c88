// "AdSense": the ad unit's client id, channel, slot, type and format,
// colours and corners, with presets and a preview of the ad script the build
// writes. OK stays disabled while no client id of the user's own is set.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vlm {

class PresetBar;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_adsense : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Templates: the text of adsense.ini (types, formats, scripts).
  Tfrm_adsense(const std::string& templates, const std::string& previewFile, QWidget* parent = nullptr);

  void LoadSettings(const std::string& settings, bool presetMode);
  std::string SaveSettings(bool presetMode) const;
  // The client id box red, the sign-up link shown and OK disabled for the
  // sample id or one not of the network's form; likewise for a slot that
  // is not a number.
  void ValidateClientId();
  void RefreshPreview();

  QLineEdit *ed_clientid, *ed_channel, *ed_slot, *ed_border, *ed_bg, *ed_link, *ed_url, *ed_text;
  QComboBox *cmb_type, *cmb_format, *cmb_corners;
  QLabel* lbl_getid;
  QPushButton* btn_refresh;
  PresetBar* presets;
  WidgetPreview* preview;

 protected:
  void FormShow() override;

 private:
  void FillFormats();
  QLineEdit* ColourRow(class QFormLayout* form, const char* caption, const char* name, const char* buttonName);

  std::string templates_;
};

std::string EditAdsensePlugin(const PluginEditorCall& call);

}  // namespace vlm
