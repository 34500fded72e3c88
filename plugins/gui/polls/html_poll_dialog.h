// The HTML poll's dialog (caption "Poll "): title and answers, captions,
// width, bar colour, the container and inner container looks, presets, and
// a preview of the poll in the embedded browser.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/polls/html_poll_settings.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vlm::browser {
class BrowserView;
}
namespace vlm::props {
class PanelStack;
class TFontGroup;
}  // namespace vlm::props

namespace vlm {

class PresetBar;
struct PluginEditorCall;

class Tfrm_pollhtml : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // PageWebFolder ends with "/"; the preview is written there as nfx.html.
  Tfrm_pollhtml(std::string pageWebFolder, bool rootPage, int charset, QWidget* parent = nullptr);
  ~Tfrm_pollhtml() override;

  void LoadSettings(const std::string& tag, bool presetMode);
  HtmlPollSettings Settings() const;
  // The tag; outside preset mode the poll's block of polls.ini is stored too.
  std::string GetSettings(bool presetMode);
  void RefreshPreview();

  QTabWidget* pc_settings;
  QLineEdit *ed_submit, *ed_totalvotes, *ed_votes, *ed_loading, *ed_width, *ed_barcolor, *ed_polltitle;
  QPushButton *btn_barcolor, *btn_applytitle, *btn_applyitems, *btn_refresh, *btn_settings;
  QComboBox* cmb_rescolors;
  QPlainTextEdit* memo_items;
  props::PanelStack *stack_container, *stack_inner;
  props::TFontGroup *group_titlefont, *group_answerfont;
  browser::BrowserView* chrome;
  PresetBar* presets;

 private:
  std::string pageWebFolder_;
  bool rootPage_;
  int charset_;
  std::string pollId_;
};

// The editor entry: the new tag on OK (the poll's polls.ini block written),
// the tag unchanged on Cancel.
std::string EditPollHtmlPlugin(const PluginEditorCall& call);

}  // namespace vlm
