// "You Tube": a video of the service in a page: its address (brought to
// the stored form by "Apply"), the player's options, size and tag
// attributes, presets and a preview of the player the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/embeds/video_object.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vlm::props {
class TtagsGroup;
}

namespace vlm {

class PresetBar;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_youtube : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_youtube(const std::string& previewFile, QWidget* parent = nullptr);

  // An object's tag (marker form) or a preset's entries.
  void LoadSettings(const std::string& settings, bool presetMode);
  std::string GetPresetSettings() const;
  VideoPlayerOptions Options() const;
  // The object tag of the dialog's settings, the address normalised.
  std::string ObjectTag();
  void NormalizeUrlBox();
  void RefreshPreview();

  QLineEdit *ed_url, *ed_start, *ed_height, *ed_width;
  QPushButton *btn_apply, *btn_refresh, *btn_settings;
  QComboBox *cmb_autohide, *cmb_theme, *cmb_color, *cmb_size;
  QCheckBox *chb_autoplay, *chb_loop, *chb_showinfo, *chb_rel, *chb_logo, *chb_controls, *chb_playlist;
  props::TtagsGroup* group_tags;
  QWidget* panel_settings;
  PresetBar* presets;
  WidgetPreview* preview;

 protected:
  void FormShow() override;

 private:
  void ChooseSize(int choice);
};

// The player the build writes for a video object.
std::string VideoPlayerHtml(const std::string& objectTag);

// The editor entry: on OK the video object's tag (the address becomes the
// project's LAST_YOUTUBE), on Cancel the tag unchanged.
std::string EditYoutubePlugin(const PluginEditorCall& call);

}  // namespace vlm
