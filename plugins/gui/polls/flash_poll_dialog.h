// The Flash poll's dialog (caption "Poll "): captions, size, skin and
// colours of the poll movie, its answers, presets, and a preview of the
// poll in the embedded browser.
#pragma once
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/polls/flash_poll_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class PresetBar;
class ScreenColourPick;
struct PluginEditorCall;

class Tfrm_poll : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // PageWebFolder ends with "/"; the preview is written there as nfx.html.
  Tfrm_poll(std::string pageWebFolder, bool rootPage, int charset, QWidget* parent = nullptr);
  ~Tfrm_poll() override;

  void LoadSettings(const std::string& tag, bool presetMode);
  FlashPollSettings Settings() const;
  std::string GetSettings(bool presetMode) const;
  void RefreshPreview();
  void UpdateHeightBox();

  QWidget* panel_settings;
  QLineEdit *ed_header, *ed_vote, *ed_votes, *ed_width, *ed_height;
  QComboBox* cmb_skins;
  QLineEdit *ed_bgcolor, *ed_hovercolor, *ed_headercolor, *ed_bordercolor, *ed_textcolor, *ed_headertextcolor;
  QCheckBox *chb_colors, *chb_autoheight, *chb_noip;
  QPlainTextEdit* memo_items;
  QPushButton *btn_applyitems, *btn_refresh, *btn_settings;
  browser::BrowserView* chrome;
  PresetBar* presets;

 private:
  std::vector<QLineEdit*> ColourBoxes() const;
  void Ok();

  std::string pageWebFolder_;
  bool rootPage_;
  int charset_;
  bool hadAnswers_ = false;
  std::string pollName_;
  ScreenColourPick* pick_;
};

// The editor entry: the new tag on OK, the tag unchanged on Cancel.
std::string EditPollPlugin(const PluginEditorCall& call);

}  // namespace vlm
