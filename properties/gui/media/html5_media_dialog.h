// "Embed Media": an HTML5 audio or video file for a page, with its size,
// autoplay, controls, preload, hiding and tag attributes, a preview of the
// element the build makes and named presets ("media.ini").
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/media/html5_media_macro.h"
#include "properties/core/preview_frame/preview_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vlm {
class PresetBar;
}
namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class TtagsGroup;

class Tfrm_addhtml5media : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // charset: the page language's font charset; utf8 when the project writes
  // UTF-8. The preview is written into the project's web/documents/.
  Tfrm_addhtml5media(QWidget* parent, const std::string& projectFolder, int charset, bool utf8);
  ~Tfrm_addhtml5media() override;

  // An object's macro or a preset's data; a blank text changes nothing.
  void LoadParameters(const std::string& params);
  // The controls as preset data.
  std::string GetPresetData() const;
  // The chosen file (a full path, or the file name of an edited object).
  void SetSource(const std::string& path);
  std::string Source() const;
  // The controls as the object's fields; css is "display:none;" when hidden.
  Html5MediaFields Fields() const;

  int MediaKind = kMediaVideo;

  QLineEdit* ed_source;
  QPushButton* btn_browse;
  QCheckBox* chb_autoplay;
  QCheckBox* chb_controls;
  QComboBox* cmb_preload;
  QCheckBox* chb_hidden;
  QLineEdit* ed_height;
  QLineEdit* ed_width;
  TtagsGroup* group_tags;
  QWidget* panel_settings;
  QPushButton* btn_settings;
  QPushButton* btn_refresh;
  PresetBar* presets;
  browser::BrowserView* chrome;

 protected:
  void FormShow() override;

 private:
  void Browse();
  void RefreshPreview();

  std::string projectFolder_;
  int charset_;
  PreviewFileGuard previewFile_;
};

}  // namespace vlm::props
