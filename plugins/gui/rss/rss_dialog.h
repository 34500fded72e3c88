// The RSS widget's dialog (caption "Rss Feed Parser"): the feed address, the
// feed and layout settings, the looks of the widget box and of each entry,
// the order of the entry sections, presets, and a preview of the feed read
// by the site's own reader under PHP's built-in server.
#pragma once
#include <QStringList>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProcess;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace vlm::browser {
class BrowserView;
}
namespace vlm::props {
class PanelStack;
}

namespace vlm {

class PresetBar;
struct PluginEditorCall;

class Tfrm_rss : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_rss(int charset, std::string pagePath, QWidget* parent = nullptr);
  ~Tfrm_rss() override;

  void LoadSettings(const std::string& settings);
  std::string GetPluginParam(bool previewFlag);
  void RefreshPreview();
  // A feed of the site picked in the internal link picker becomes the feed.
  void PickInternalFeed();

  QLineEdit *ed_feed_url, *ed_feedid, *ed_facebookapi_id, *ed_rm_caption, *ed_tickerHeight, *ed_rsswidth,
      *ed_rsswidth_pl, *ed_body_bgcolor, *ed_entrybg, *ed_entryHeight;
  QPushButton *Button1, *btn_internalfeed, *btn_refresh, *btn_rssFeedsettings, *btn_style_BgColor,
      *btn_background_color;
  QAction* Action1;  // "Help", F1
  QTabWidget* pc_settings;
  QComboBox *cmb_ticker_direction, *cmb_entrieslimit, *cmb_max_page, *cmb_header, *cmb_Rss_layout, *cmb_playlist_skin,
      *cmb_feedalignment, *cmb_dateformat, *cmb_datestyle, *cmb_titlefontstyle, *cmb_entry_target, *cmb_countertype,
      *cmb_descstyle, *cmb_lm;
  QSpinBox *ud_rows, *ud_count, *ud_rsstickerdelay, *ud_rss_ticker_duration;
  QCheckBox *chb_random, *chb_reversed, *chb_cache, *chb_visibleInVlm, *chb_use_vlmserver, *chb_novid, *chb_header,
      *chb_showIma, *chb_add_fb, *chb_add_tw, *chb_addreadmore, *chb_autoheight, *chb_tickernav, *chb_ticker_autoplay,
      *chb_playlistautoplay, *chb_playnext, *chb_decription_on_pl, *chb_showDate, *chb_showTitle, *chb_titleasurl,
      *chb_media_on, *chb_decription_on, *chb_enclosure_on;
  QListWidget* lb_sections;  // the entry sections in their order, moved up and down
  QWidget *panel_ticker, *panel_playlist, *panel_imageboard;
  props::PanelStack *stack_body, *stack_entry;
  browser::BrowserView* chrome;
  PresetBar* presets;

 private:
  QWidget* BuildSettingsPage();
  QWidget* BuildBodyPage();
  QWidget* BuildEntryPage();
  void UpdateLayoutPanels();
  void ArrangeSections(const std::string& order);
  std::string SectionOrder() const;
  bool EnsurePreviewServer();

  int charset_;
  std::string pagePath_;
  QProcess* server_ = nullptr;
  int serverPort_ = 0;
};

std::string EditRssPlugin(const PluginEditorCall& call);

}  // namespace vlm
