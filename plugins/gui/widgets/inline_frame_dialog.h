// The inline frame widget's dialog (caption "INLINE FRAME"): the address,
// names, size, alignment, scrolling, border and further CSS of the frame.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/widgets/inline_frame_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vlm {
class PresetBar;
}

namespace vlm {

struct PluginEditorCall;

class TfrmIFrame : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TfrmIFrame(QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  // The widget's tag from the controls.
  std::string Tag() const;

  QLineEdit *ed_iframe_url, *ed_iframe_name, *ed_iframe_id, *ed_iframeHeight, *ed_IframeWidth, *ed_iframetag,
      *ed_iframeclass, *ed_iframetitle, *ed_border, *ed_css;
  QCheckBox *chb_autoHeight, *chb_autoWidth, *chb_settings;
  QComboBox *chb_iframeScrolling, *cmb_valign, *cmb_halign;
  PresetBar* presets;  // whole tags in "iframe.ini"

 private:
  InlineFrameSettings loaded_;
};

// The editor entry: the dialog on the call's tag; the new tag on OK, the tag
// unchanged on Cancel.
std::string EditInlineFramePlugin(const PluginEditorCall& call);

}  // namespace vlm
