// The inline frame widget's dialog (caption "INLINE FRAME"): the address,
// names, size, alignment, scrolling, the border, radius, shadow and margin
// panels of the frame, and a preview of what the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/widgets/inline_frame_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vlm {
class PresetBar;
class WidgetPreview;
namespace props {
class PanelStack;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TMarginGroup;
}  // namespace props
}  // namespace vlm

namespace vlm {

struct PluginEditorCall;

class TfrmIFrame : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TfrmIFrame(int charset = 0, const std::string& previewFile = "", QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  // The widget's tag from the controls.
  std::string Tag() const;
  void RefreshPreview();

  QLineEdit *ed_iframe_url, *ed_iframe_name, *ed_iframe_id, *ed_iframeHeight, *ed_IframeWidth, *ed_iframetag,
      *ed_iframeclass, *ed_iframetitle;
  props::PanelStack* panels;
  props::TBorderGroup* gr_border;
  props::TBorderRadiusGroup* group_borderradius;
  props::TBoxShadowGroup* group_boxshadow;
  props::TMarginGroup* gr_margins;
  QPushButton *Button1, *btn_refresh;  // "Apply" and "Refresh" both redraw the preview
  WidgetPreview* chrome;
  QCheckBox *chb_autoHeight, *chb_autoWidth, *chb_settings;
  QComboBox *chb_iframeScrolling, *cmb_valign, *cmb_halign;
  PresetBar* presets;  // whole tags in "iframe.ini"

 private:
  InlineFrameSettings loaded_;
  int charset_;
};

// The editor entry: the dialog on the call's tag; the new tag on OK, the tag
// unchanged on Cancel.
std::string EditInlineFramePlugin(const PluginEditorCall& call);

}  // namespace vlm
