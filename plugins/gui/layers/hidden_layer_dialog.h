// The hidden layer dialog (Tfrm_HiddenDiv), "Hidden <DIV>": a hidden layer's content in the mini editor, its outer
// frame, inner frame and close button, its position and options, presets
// and a preview of the layer the build writes.
#pragma once
#include <memory>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/layers/hidden_layer_content.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vlm::props {
class PanelStack;
}

namespace vlm {

class PresetBar;
class Tfrm_minieditor;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_HiddenDiv : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Templates: the text of hiddendiv.ini.
  Tfrm_HiddenDiv(const std::string& templates, ContentPage page, const std::string& previewFile,
                 QWidget* parent = nullptr);
  ~Tfrm_HiddenDiv() override;

  // The layer's own settings and layout; empty parameters take a new
  // layer's defaults.
  void LoadParams(const std::string& params);
  // The layout keys ("&cc=…&hdp_css=…"), what a preset keeps.
  std::string GetLayoutParams() const;
  void LoadLayoutParams(const std::string& params, bool keepPosition);
  // The whole marker for layer number Id.
  std::string Params(int id) const;
  void RefreshPreview();
  // Drops the content the preview showed, so the next preview exports it anew.
  void ForgetContent() { contentCached_ = false; }

  Tfrm_minieditor& MiniEditor() { return *mini_; }

  QTabWidget *tabs_main, *tabs_layout;
  QLineEdit *ed_name, *ed_title, *ed_tag, *ed_id, *ed_left, *ed_top, *ed_width, *ed_minheight, *ed_cwidth, *ed_cheight,
      *ed_ctop, *ed_cright, *ed_ctext, *ed_ccolor;
  QComboBox* cmb_position;
  QCheckBox *chb_pin, *chb_clclose, *chb_showonload, *chb_cookie;
  props::PanelStack *panels_outer, *panels_inner, *panels_close;
  QPushButton *btn_ccolor, *btn_refresh, *btn_settings;
  PresetBar* presets;
  WidgetPreview* preview;

 protected:
  void FormShow() override;

 private:
  void EnablePositionControls();
  void ShowSettings(bool shown);
  void Confirm();

  std::unique_ptr<Tfrm_minieditor> mini_;
  std::string htmlTemplate_, cssTemplate_;
  ContentPage page_;
  bool contentCached_ = false;
  std::string contentBody_;
};

// The editor entry: a new layer takes the next HIDDENDIV_ID; OK saves the
// content to hiddivs/ and gives the marker, Cancel the marker unchanged.
std::string EditHiddenDiv(const PluginEditorCall& call);

}  // namespace vlm
