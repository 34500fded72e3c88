// "Facebook Widgets": the social network widget's id, language, type and the
// settings of the chosen type, with presets and a preview of the widget the
// build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vlm {

class PresetBar;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_facebook : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Templates: the text of facebook.ini (types, languages, widget HTML).
  Tfrm_facebook(const std::string& templates, const std::string& previewFile, QWidget* parent = nullptr);

  // A marker's settings; in preset mode the id and language stay as shown.
  void LoadSettings(const std::string& settings, bool presetMode);
  // The marker text ("%FACEBOOK&type=PLUGIN&" entries "%"); in preset mode
  // only the entries a preset keeps.
  std::string SaveSettings(bool presetMode) const;
  void RefreshPreview();

  QLineEdit *ed_clientid, *ed_like_url, *ed_like_width, *ed_comments_id, *ed_comments_width, *ed_comments_nrofcomments,
      *ed_facepile_width, *ed_facepile_rows, *ed_likebox_id, *ed_likebox_width;
  QComboBox *cmb_locale, *cmb_type, *cmb_like_style, *cmb_like_scheme, *cmb_like_verb, *cmb_comments_scheme;
  QCheckBox *chb_like_showfaces, *chb_like_send, *chb_likebox_stream, *chb_likebox_header, *chb_likebox_faces;
  QLabel *lbl_getid, *lbl_getpageid;
  QStackedWidget* panel_types;
  QPushButton* btn_refresh;
  PresetBar* presets;
  WidgetPreview* preview;

 protected:
  void FormShow() override;

 private:
  void ShowTypePanel();
  void Confirm();

  std::string templates_;
};

// The editor entry: the new marker on OK (the id then becomes the project's
// FACEBOOKAPI_ID), the marker unchanged on Cancel.
std::string EditFacebookPlugin(const PluginEditorCall& call);

}  // namespace vlm
