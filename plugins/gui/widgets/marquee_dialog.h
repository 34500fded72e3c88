// The marquee widget's dialog (caption "Marquee"): the text and its events,
// movement, size, border, font and background of the marquee, with a
// preview of what the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/widgets/marquee_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vlm {
class PresetBar;
class WidgetPreview;
namespace props {
class PanelStack;
class TBackgroundGroup;
}  // namespace props
}  // namespace vlm

namespace vlm {

struct PluginEditorCall;

class Tfrm_marquee : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_marquee(const std::string& previewFile = "", QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  std::string Tag() const;
  void RefreshPreview();

  QPlainTextEdit *memo_text, *memo_events;
  QComboBox *cmb_effects, *cmb_direction, *cmb_behavior, *cmb_alignment, *cmb_fontFamily, *cmb_fontsize, *cmb_variant,
      *chb_BorderStyle;
  QSpinBox *ud_scrollamount, *ud_scrolldelay, *ud_truespeed, *ud_loop, *ud_line_height, *ud_hspace, *ud_vspace;
  QCheckBox *chb_wordwrap, *chb_usefont, *tb_bold, *tb_italic, *tb_underline, *chb_settings;
  QLineEdit *ed_fontcolor, *ed_letterspacing, *edBorderSize, *ed_Border_Color, *ed_height, *ed_Width;
  props::PanelStack* panels;
  props::TBackgroundGroup* group_background;  // bgcolor, bgrepeat, bgposition, bgimage
  PresetBar* presets;                         // whole tags in "marquee.ini"
  QPushButton* btn_refresh;
  WidgetPreview* chrome;

 private:
  int charset_ = 0;
};

// The editor entry: the new tag on OK, the tag unchanged on Cancel.
std::string EditMarqueePlugin(const PluginEditorCall& call);

}  // namespace vlm
