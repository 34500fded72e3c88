// "Insert Rollover Image": a new roll-over image from a main picture and a
// second picture, a grey copy or a colour layer, with its effect, name,
// address and an HTML fragment over it; the preview page holds the kind and
// effect choices and the picture buttons. The working pictures live in the
// project's tempimages/ folder, which the dialog empties when it goes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/rollover/rollover_state.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vlm {
class PresetBar;
}
namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class Tweb_rolloverimage_frm : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Charset: the page's, for the HTML fragment.
  Tweb_rolloverimage_frm(const std::string& projectFolder, int charset, QWidget* parent = nullptr);
  ~Tweb_rolloverimage_frm() override;

  bool randomizer = false;  // made for a randomizer entry of a mini editor

  // A navigation of the preview page; false keeps the page where it is.
  bool PreviewNavigation(const std::string& url);
  void PreviewConsole(const std::string& message);
  void RefreshPreview();
  // A picture chosen, scaled into the working folder; "" when cancelled.
  void ChooseMainPicture();
  void ChooseRollPicture();
  void LoadPresetText(const std::string& preset);

  // The state with the boxes read in; the results after OK.
  RolloverState Result() const;
  std::string PreviewFile() const { return workFolder_ + "nfx.html"; }

  QLineEdit* ed_name;
  QLineEdit* ed_url;
  QPushButton* btn_url;
  QLineEdit* ed_startoffset;
  QGroupBox* group_html;
  QPlainTextEdit* memo_html;
  QPushButton* btn_editwitheditor;
  QPushButton* btn_cleanhtml;
  QPushButton* btn_settings;
  QWidget* panel_settings;
  PresetBar* presets;
  browser::BrowserView* chrome;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void MakeGreyCopy();
  void FollowEffect();
  void PickLink();
  void EditHtml();

  std::string projectFolder_;
  std::string workFolder_;
  int charset_;
  RolloverState state_;
};

}  // namespace vlm::props
