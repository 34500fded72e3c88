/*
 * Edits one RSS widget as a string of tagged settings: LoadSettings spreads the string over the
 * controls, GetPluginParam gathers the controls back into a string, and both must agree on tag
 * names and encodings. RefreshPreview feeds that same string to the widget generator, writes the
 * result as a page in the site's web folder and shows it, through a local PHP process when one can
 * be started. The constructor must have built the setting pages and the browser before settings
 * are loaded, because loading ends in UpdateLayoutPanels, which draws the preview. EditRssPlugin
 * runs this sequence and returns the incoming string unless the dialog is accepted.
 */
#include "plugins/gui/rss/rss_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScrollArea>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/core/web/product_links.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/help_action.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "platform/browser/browser_view.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/rss/rss_feed_list.h"
#include "plugins/core/rss/rss_layout.h"
#include "plugins/core/rss/rss_widget.h"
#include "plugins/core/settings/tagged_settings.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {
// A limit list: "no limit" (0) first, then its numbers.
void RssSetLimit(QComboBox* box, int value) {
  // A number the list does not hold makes findText return -1, which falls back to entry 0. With
  // entries 5, 10 and 20, a value of 10 selects "10" while 12 ends up as no limit.
  const int index = value > 0 ? box->findText(QString::number(value)) : 0;
  box->setCurrentIndex(index < 0 ? 0 : index);
}
// Counterpart of RssSetLimit: entry 0, and also -1 when nothing is selected, reads as 0, so the
// caption of the first entry is never parsed as a number.
int RssLimit(const QComboBox* box) { return box->currentIndex() <= 0 ? 0 : box->currentText().toInt(); }

// Two spellings of a flag are in use, "true"/"false" and "1"/"0". LoadSettings compares each tag
// with the spelling written here, so moving a tag from one helper to the other needs the same
// change there.
std::string RssBool(bool on) { return on ? "true" : "false"; }
std::string RssBit(bool on) { return on ? "1" : "0"; }

// Indexed by the section numbers RssSectionOrder returns and parallel to kRssSectionLetters. The
// order of these captions must match the letters; the order shown to the user comes from the
// settings instead.
const char* const kRssSectionCaptions[] = {"Date", "Title", "Media (entry image)", "Description",
                                           "Enclosure (entry audio/video)"};

}  // namespace

// The three Build calls have to come before the connections at the end, which use controls such as
// cmb_dateformat and the colour boxes that this body does not create itself. No settings are
// loaded here; the caller does that next.
Tfrm_rss::Tfrm_rss(int charset, std::string pagePath, QWidget* parent)
    : TfrmDefaultDialog(parent), charset_(charset), pagePath_(std::move(pagePath)) {
  setObjectName("frm_rss");
  setWindowTitle("Rss Feed Parser");
  auto* column = new QVBoxLayout(panelMain);
  auto* feedBar = new QHBoxLayout;
  ed_feed_url = Named(new QLineEdit(panelMain), "ed_feed_url");
  Button1 = Named(new QPushButton("Apply", panelMain), "Button1");
  feedBar->addWidget(new QLabel("  RSS FEED url", panelMain));
  feedBar->addWidget(ed_feed_url, 1);
  feedBar->addWidget(Button1);
  btn_internalfeed = Named(new QPushButton("Internal Feed", panelMain), "btn_internalfeed");
  feedBar->addWidget(btn_internalfeed);
  column->addLayout(feedBar);
  auto* topBar = new QHBoxLayout;
  // The bar saves what the first callback returns and hands a chosen preset to the second. Both
  // reach controls that do not exist yet at this point, so neither may run until the constructor
  // has finished.
  presets = new PresetBar(
      "rss.ini", [this] { return GetPluginParam(chb_visibleInVlm->isChecked()); },
      [this](const std::string& settings) { LoadSettings(settings); }, panelMain);
  presets->KeepBlanksInNames();
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  btn_rssFeedsettings = Named(new QPushButton("Settings", panelMain), "btn_rssFeedsettings");
  topBar->addWidget(presets, 1);
  topBar->addWidget(btn_refresh);
  topBar->addWidget(btn_rssFeedsettings);
  column->addLayout(topBar);
  auto* row = new QHBoxLayout;
  pc_settings = Named(new QTabWidget(panelMain), "pc_settings");
  pc_settings->addTab(BuildSettingsPage(), "SETTINGS");
  pc_settings->addTab(BuildBodyPage(), "FEED BODY");
  pc_settings->addTab(BuildEntryPage(), "FEED ENTRY");
  // As wide as its widest page needs (FEED ENTRY's captions), at least 52 characters.
  pc_settings->setFixedWidth(
      std::max({340, fontMetrics().averageCharWidth() * 52, pc_settings->minimumSizeHint().width()}));
  row->addWidget(pc_settings);
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  // Measured in characters and lines of the dialog's font, so the preview keeps a usable size when
  // the font is large.
  chrome->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 20);
  row->addWidget(chrome, 1);
  column->addLayout(row, 1);
  // 1000 by 680 is only the starting wish: if the contents need 1100 by 600 at least, the dialog
  // opens at 1100 by 680.
  resize(QSize(1000, 680).expandedTo(minimumSizeHint()));

  for (QPushButton* button : {Button1, btn_refresh})
    connect(button, &QPushButton::clicked, this, &Tfrm_rss::RefreshPreview);
  connect(btn_internalfeed, &QPushButton::clicked, this, &Tfrm_rss::PickInternalFeed);
  connect(btn_rssFeedsettings, &QPushButton::clicked, this, [this] {
    pc_settings->setVisible(!pc_settings->isVisible());
    // The settings' tabs are taller than the preview: the dialog scrolls
    // rather than grow past the screen.
    KeepOnScreen(*this, *panelMain);
  });
  auto* pick = new ScreenColourPick(this);
  for (auto [box, button] :
       {std::pair{ed_body_bgcolor, btn_style_BgColor}, std::pair{ed_entrybg, btn_background_color}}) {
    // The button's colour goes into the box it belongs to, and GetPluginParam later reads it from
    // there. The opacity is a local that is dropped after the call, so only the colour reaches the
    // settings.
    connect(button, &QPushButton::clicked, this, [this, box] {
      int opacity = -1;
      SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
      RefreshPreview();
    });
    pick->Watch(box);
  }
  // One ScreenColourPick watches both colour boxes, so a single connection redraws the preview for
  // either.
  connect(pick, &ScreenColourPick::colourChanged, this, [this] { RefreshPreview(); });
  // The last date format is the page on the formatting rules, not a format.
  connect(cmb_dateformat, &QComboBox::activated, this, [this](int item) {
    // The activated signal comes from a user's choice only, so resetting the index below does not
    // call this again, and neither does LoadSettings. The page opened takes the preview's place
    // until the next RefreshPreview.
    if (item != cmb_dateformat->count() - 1) return;
    cmb_dateformat->setCurrentIndex(0);
    chrome->Navigate(ProductLink(kMainSiteLink) + "/version/phpdate.html", true);
  });
  Action1 = AddHelpAction(this, 1362139864LL);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrm_rss::~Tfrm_rss() {
  // The server is started on demand, so there may be none. Killing it and waiting up to two
  // seconds lets the process end before its QProcess is destroyed along with the dialog.
  if (server_) {
    server_->kill();
    server_->waitForFinished(2000);
  }
  if (const TWebIni* settings = WebIni()) {
    // The preview page lies inside the site's own web folder and is taken away with the dialog.
    // The error_code overload keeps a missing or locked file from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove(settings->ProjectFolder() + "web/documents/nfx.html", ignored);
  }
}

// Rebuilds the list from an order string such as "dtmse", one letter for a section. Each row
// carries its letter as user data, so moving rows is enough to change the order and the captions
// can be reworded freely.
void Tfrm_rss::ArrangeSections(const std::string& order) {
  lb_sections->clear();
  // The indexes address both the captions and the letters, so they must stay within the five
  // captions.
  for (int index : RssSectionOrder(order)) {
    auto* item = new QListWidgetItem(kRssSectionCaptions[index], lb_sections);
    item->setData(Qt::UserRole, QString(kRssSectionLetters[index]));
  }
}

// Reads the letters back from top to bottom, the inverse of ArrangeSections; the result is stored
// as display_order.
std::string Tfrm_rss::SectionOrder() const {
  std::string order;
  for (int row = 0; row < lb_sections->count(); ++row)
    order += lb_sections->item(row)->data(Qt::UserRole).toString().toStdString();
  return order;
}

// Brings the controls in line with the chosen layout: 1 is the ticker, 2 the playlist, 3 the image
// board, and 0 has no panel of its own. It ends by redrawing the preview, so callers should have
// set their controls first.
void Tfrm_rss::UpdateLayoutPanels() {
  const int layout = cmb_Rss_layout->currentIndex();
  panel_ticker->setVisible(layout == 1);
  panel_playlist->setVisible(layout == 2);
  panel_imageboard->setVisible(layout == 3);
  const bool board = layout == 3;
  for (QWidget* control : {static_cast<QWidget*>(cmb_datestyle), static_cast<QWidget*>(cmb_titlefontstyle),
                           static_cast<QWidget*>(cmb_descstyle), static_cast<QWidget*>(chb_media_on),
                           static_cast<QWidget*>(chb_showTitle)})
    control->setEnabled(!board);
  // The image board always shows media and title. Their boxes are ticked as well as disabled
  // because GetPluginParam reads the ticks, not the enabled state; they stay ticked after another
  // layout is chosen.
  if (board) {
    chb_media_on->setChecked(true);
    chb_showTitle->setChecked(true);
  }
  // Rows count only outside the ticker and with the second direction, the same condition
  // GetPluginParam passes to RssEntryColumns. Layout 0 with direction 1 enables both rows and
  // entry height, layout 3 with direction 0 only the height, and layout 1 neither.
  ud_rows->setEnabled(layout != 1 && cmb_ticker_direction->currentIndex() == 1);
  ed_entryHeight->setEnabled(ud_rows->isEnabled() || board);
  RefreshPreview();
}

// Accepts a partial or empty string: absent tags fall back to defaults, which is how a new widget
// starts. Several tags have more than one accepted form, while GetPluginParam writes just one of
// them.
void Tfrm_rss::LoadSettings(const std::string& s) {
  const auto read = [&s](const char* name, const char* fallback = "") { return ReadTagValue(s, name, fallback); };
  // Only "true", in any letter case, counts as on; "1" does not. emptyToo decides what an absent
  // tag means: without desc_on the description is on, without media_on the media is off.
  const auto yes = [&read](const char* name, bool emptyToo) {
    const std::string value = LowerAscii(read(name));
    return value == "true" || (emptyToo && value.empty());
  };
  const std::string feed = UrlDecode(read("feedurl"));
  // Settings without a feed leave the address already entered alone, so a preset can change the
  // looks and keep the feed.
  if (!feed.empty()) ed_feed_url->setText(Q(feed));
  // The header is stored one higher than its list index: 3 selects index 2. An absent tag gives 0
  // - 1 = -1, which the clamp lifts to 0.
  cmb_header->setCurrentIndex(std::clamp(ParseInt(read("header"), 0) - 1, 0, 4));
  // Style numbers are not list positions, so they are translated on the way in and turned back by
  // RssTitleStyleNo on the way out. The date and description styles work the same way.
  cmb_titlefontstyle->setCurrentIndex(RssTitleStyleIndex(ParseInt(read("style"), 4), cmb_titlefontstyle->count()));
  cmb_feedalignment->setCurrentIndex(std::clamp(ParseInt(read("align"), 0), 0, 3));
  cmb_datestyle->setCurrentIndex(RssDateStyleIndex(ParseInt(read("datestyle"), 8), cmb_datestyle->count()));
  const std::string format = UrlDecode(read("datef"));
  if (format.empty())
    cmb_dateformat->setCurrentIndex(0);
  else
    cmb_dateformat->setCurrentText(Q(format));
  cmb_descstyle->setCurrentIndex(RssDescriptionStyleIndex(ParseInt(read("descstyle"), 0), cmb_descstyle->count()));
  chb_decription_on->setChecked(yes("desc_on", true));
  // The playlist panel has its own description box. Both are filled from one tag, and
  // GetPluginParam stores the one belonging to the chosen layout; the two width fields are treated
  // alike.
  chb_decription_on_pl->setChecked(yes("desc_on", true));
  chb_media_on->setChecked(yes("media_on", false));
  chb_enclosure_on->setChecked(yes("enclosure_on", true));
  chb_random->setChecked(yes("rand", false));
  chb_reversed->setChecked(yes("rev", false));
  // Compared with "0" so that an absent tag leaves the option on; the tags compared with "1" are
  // off when absent.
  chb_cache->setChecked(read("cache") != "0");
  chb_novid->setChecked(read("novid") != "0");
  // The layout is settled in steps: a ticker height suggests 1, an explicit layout tag overrides
  // it, and only without that tag does playlist "1" select 2. So tic_h 200 with layout 0 gives 0,
  // and tic_h 200 alone gives 1.
  int layout = 0;
  if (!read("tic_h").empty()) {
    ed_tickerHeight->setText(Q(read("tic_h")));
    layout = 1;
  } else {
    ed_tickerHeight->setText("150");
  }
  if (!read("layout").empty())
    layout = ParseInt(read("layout"), 0);
  else if (read("playlist") == "1")
    layout = 2;
  cmb_Rss_layout->setCurrentIndex(std::clamp(layout, 0, 3));
  chb_playlistautoplay->setChecked(read("autoplay") == "1");
  chb_ticker_autoplay->setChecked(read("autoplay_t") != "0");
  chb_playnext->setChecked(read("playnext") == "1");
  chb_showIma->setChecked(yes("ima_on", true));
  chb_showDate->setChecked(yes("date_on", true));
  chb_showTitle->setChecked(yes("title_on", true));
  // The counter may be a flag or a number: "true" is type 1, "false" type 0, and a number is held
  // within 0 to 3. GetPluginParam writes the number.
  const std::string counter = read("cnt");
  cmb_countertype->setCurrentIndex(counter == "true"    ? 1
                                   : counter == "false" ? 0
                                                        : std::clamp(ParseInt(counter, 0), 0, 3));
  chb_titleasurl->setChecked(read("titlelink") != "false");
  const std::string target = read("etarget");
  // The standard target names have fixed list positions. -1 marks any other frame name, which is
  // set as text instead.
  const int targetIndex = target == "_top"     ? 1
                          : target == "_blank" ? 2
                          : target == "_self"  ? 3
                          : target.empty()     ? 0
                                               : -1;
  if (targetIndex >= 0)
    cmb_entry_target->setCurrentIndex(targetIndex);
  else
    cmb_entry_target->setCurrentText(Q(target));
  const int skin = cmb_playlist_skin->findText(Q(read("skin")));
  cmb_playlist_skin->setCurrentIndex(std::max(skin, 0));
  // Without a max tag the widget asks for 10 entries, while the other two limits start as no
  // limit.
  RssSetLimit(cmb_entrieslimit, ParseInt(read("max"), 10));
  RssSetLimit(cmb_max_page, ParseInt(read("max_page"), 0));
  RssSetLimit(cmb_lm, ParseInt(read("max_entry"), 0));
  chb_header->setChecked(yes("headeron", true));
  const std::string width = read("t_width").empty() ? "300" : read("t_width");
  ed_rsswidth->setText(Q(width));
  ed_rsswidth_pl->setText(Q(width));
  ed_feedid->setText(Q(read("rss_id")));
  // A widget without an id takes the next number: with RSSFEEDID at 7 it becomes "rss_7" and the
  // counter moves to 8. The counter is saved at once, so the number is spent even if the dialog is
  // cancelled. Without site settings the id stays empty.
  if (ed_feedid->text().isEmpty()) {
    if (TWebIni* settings = WebIni()) {
      ed_feedid->setText(Q("rss_" + std::to_string(settings->RSSFEEDID)));
      ++settings->RSSFEEDID;
      settings->TrySaveSettings();
    }
  }
  chb_autoheight->setChecked(ed_tickerHeight->text() == "auto");
  ed_entryHeight->setText(Q(read("e_h")));
  cmb_ticker_direction->setCurrentIndex(read("tic_dir", "0") == "1" ? 1 : 0);
  ud_count->setValue(ParseInt(read("tic_c", "1"), 1));
  // Values up to 99 are taken as seconds and larger ones as milliseconds: 3 becomes 3000, 250
  // stays 250. The defaults therefore give a delay of 3000 and a duration of 1000.
  const auto milliseconds = [](int value) { return value > 99 ? value : value * 1000; };
  ud_rsstickerdelay->setValue(milliseconds(ParseInt(read("tic_d", "3"), 3)));
  ud_rss_ticker_duration->setValue(milliseconds(ParseInt(read("tic_du", "1"), 1)));
  ud_rows->setValue(ParseInt(read("rows", "1"), 1));
  chb_tickernav->setChecked(read("tic_nb", "0") == "1");
  const std::string box = Contains(s, "<bo_css>") ? UrlDecode(read("bo_css")) : "";
  stack_body->LoadCss(box);
  // The background is shown in its own colour box, besides the CSS given to the panels.
  // GetPluginParam appends it again from that box.
  SetColorEdit(ed_body_bgcolor, HtmlToColor(RssBackgroundColor(box)), true);
  const std::string entry = Contains(s, "<en_css>") ? UrlDecode(read("en_css")) : "";
  stack_entry->LoadCss(entry);
  SetColorEdit(ed_entrybg, HtmlToColor(RssBackgroundColor(entry)), true);
  pc_settings->setVisible(ParseBoolExpr(read("pc_on")));
  chb_visibleInVlm->setChecked(yes("zavok", true));
  const std::string fb = LowerAscii(read("fb"));
  // Without an fb tag the single social tag decides both buttons, so social "true" ticks both.
  // Once fb is present, social is ignored and tw is read on its own.
  chb_add_fb->setChecked(fb.empty() ? yes("social", false) : fb == "true");
  chb_add_tw->setChecked(fb.empty() ? yes("social", false) : yes("tw", false));
  const std::string rm = LowerAscii(read("rm"));
  // An absent rm follows the Facebook box, so that box has to be set first.
  chb_addreadmore->setChecked(rm == "true" || (rm.empty() && chb_add_fb->isChecked()));
  ed_rm_caption->setText(Q(DecodePageText(UrlDecode(read("rmc")), charset_)));
  const TWebIni* settings = WebIni();
  const std::string appId = LowerAscii(read("appid"));
  // The widget's own id wins; otherwise the site-wide one is offered, and it is then stored with
  // the widget like an entered one.
  ed_facebookapi_id->setText(Q(!appId.empty() ? appId : settings ? settings->FACEBOOKAPI_ID : ""));
  ArrangeSections(LowerAscii(read("display_order", "dtmse")));
  UpdateLayoutPanels();
}

// Builds the whole string from the controls without changing them. previewFlag becomes the zavok
// tag, which LoadSettings reads into chb_visibleInVlm: the preview passes true whatever that box
// says, while presets and the final result pass its state.
std::string Tfrm_rss::GetPluginParam(bool previewFlag) {
  const int layout = cmb_Rss_layout->currentIndex();
  const bool playlist = layout == 2, ticker = layout == 1;
  const int descriptionStyle = cmb_descstyle->currentIndex();
  std::string box = stack_body->CollectCss();
  const std::string width = S(ed_rsswidth);
  // A width holding a percent sign is kept as entered, such as "50%"; others go through AddPxUnit.
  // An empty field adds no width at all.
  if (!width.empty()) box += "width:" + (Contains(width, "%") ? width : AddPxUnit(width)) + ";";
  const std::string bodyColor = GetColorEditValue(ed_body_bgcolor).toStdString();
  if (!bodyColor.empty()) box += "background:#" + bodyColor + ";";
  std::string entry = stack_entry->CollectCss();
  const std::string entryColor = GetColorEditValue(ed_entrybg).toStdString();
  if (!entryColor.empty()) entry += "background:#" + entryColor + ";";
  // Must follow the box and entry styles above, since it works from both, and come before en_css
  // is written, since its own CSS is appended to the entry. The available width it reports is
  // stored as awidth.
  const RssColumns columns =
      RssEntryColumns(box, entry, width, ud_rows->value(), !ticker && cmb_ticker_direction->currentIndex() == 1);
  entry += columns.entryCss;
  // Left empty outside the ticker layout, which also keeps the tic_h, tic_c, tic_d and tic_du tags
  // out of the string. Reopened, such a widget shows the ticker defaults.
  const std::string tickerHeight = ticker ? StripPx(S(ed_tickerHeight)) : "";
  std::string target = S(cmb_entry_target);
  const int targetIndex = cmb_entry_target->currentIndex();
  // Captions are turned into the target names LoadSettings recognises, and a frame name typed by
  // the user passes through unchanged. The first entry, a single space, means no target.
  if (target == "Whole page")
    target = "_top";
  else if (target == "New Window")
    target = "_blank";
  else if (target == "Same Frame")
    target = "_self";
  else if (targetIndex == 0 && target == " ")
    target.clear();

  std::string s = "%RSS&type=PLUGIN&";
  const auto add = [&s](const std::string& value, const char* name) { s += MakeTagValue(value, name); };
  // Free text is escaped so that its characters cannot be mistaken for the tags or the closing
  // percent sign; LoadSettings undoes this with UrlDecode.
  add(EscapeNonWordChars(S(ed_feed_url), "%"), "feedurl");
  add(std::to_string(cmb_header->currentIndex() + 1), "header");
  add(std::to_string(RssTitleStyleNo(cmb_titlefontstyle->currentIndex(), S(cmb_titlefontstyle))), "style");
  add(RssBool(chb_showIma->isChecked()), "ima_on");
  add(std::to_string(RssDateStyleNo(cmb_datestyle->currentIndex(), S(cmb_datestyle))), "datestyle");
  add(RssBool(chb_showDate->isChecked()), "date_on");
  add(RssBool(chb_showTitle->isChecked()), "title_on");
  add(EscapeNonWordChars(box, "%"), "bo_css");
  add(EscapeNonWordChars(entry, "%"), "en_css");
  add(RssBool(chb_header->isChecked()), "headeron");
  add(std::to_string(RssLimit(cmb_entrieslimit)), "max");
  add(std::to_string(RssLimit(cmb_max_page)), "max_page");
  add(S(cmb_playlist_skin), "skin");
  add(RssBool(chb_use_vlmserver->isChecked()), "vlm_server");
  add(RssBool(descriptionStyle > 0), "desc_style_on");
  add(RssBool(previewFlag), "zavok");
  add(std::to_string(RssDescriptionStyleNo(descriptionStyle, S(cmb_descstyle))), "descstyle");
  add(RssBool(playlist ? chb_decription_on_pl->isChecked() : chb_decription_on->isChecked()), "desc_on");
  // The playlist stores media as off and the enclosure as on, whatever the two boxes say.
  add(RssBool(!playlist && chb_media_on->isChecked()), "media_on");
  add(RssBool(playlist || chb_enclosure_on->isChecked()), "enclosure_on");
  add(RssBool(pc_settings->isVisible()), "pc_on");
  add(RssBool(chb_titleasurl->isChecked()), "titlelink");
  add(RssBit(chb_playnext->isChecked()), "playnext");
  add(RssBit(chb_playlistautoplay->isChecked()), "autoplay");
  add(RssBit(chb_ticker_autoplay->isChecked()), "autoplay_t");
  add(std::to_string(columns.available), "awidth");
  add(SectionOrder(), "display_order");
  // Written only when a limit is chosen; an absent tag reads back as 0, which is no limit.
  if (cmb_lm->currentIndex() > 0) add(S(cmb_lm), "max_entry");
  if (!tickerHeight.empty()) {
    add(tickerHeight, "tic_h");
    add(std::to_string(ud_count->value()), "tic_c");
    add(std::to_string(ud_rsstickerdelay->value()), "tic_d");
    add(std::to_string(ud_rss_ticker_duration->value()), "tic_du");
  }
  add(RssBit(chb_tickernav->isChecked()), "tic_nb");
  add(std::to_string(ud_rows->value()), "rows");
  add(std::to_string(cmb_ticker_direction->currentIndex()), "tic_dir");
  add(S(ed_entryHeight), "e_h");
  add(S(ed_feedid), "rss_id");
  add(std::to_string(cmb_feedalignment->currentIndex()), "align");
  add(playlist ? S(ed_rsswidth_pl) : width, "t_width");
  add(RssBool(chb_random->isChecked()), "rand");
  add(RssBool(chb_reversed->isChecked()), "rev");
  add(RssBit(chb_cache->isChecked()), "cache");
  add(RssBit(chb_novid->isChecked()), "novid");
  add(RssBool(chb_add_fb->isChecked()), "fb");
  add(RssBool(chb_add_tw->isChecked()), "tw");
  add(RssBool(chb_addreadmore->isChecked()), "rm");
  // Encoded to the page's charset first and escaped second; LoadSettings reverses the two steps in
  // the opposite order.
  add(EscapeNonWordChars(EncodePageText(S(ed_rm_caption), charset_), "%"), "rmc");
  add(LowerAscii(S(ed_facebookapi_id)), "appid");
  add(std::to_string(layout), "layout");
  add(std::to_string(cmb_countertype->currentIndex()), "cnt");
  add(target, "etarget");
  // The first entry, "default", is stored as an empty value, which LoadSettings maps back to index
  // 0.
  add(cmb_dateformat->currentIndex() == 0 && S(cmb_dateformat) == "default" ? "" : S(cmb_dateformat), "datef");
  return s + "%";
}

// Starts PHP's built-in server once and reuses it while it runs. False means no site settings, no
// php on the search path, no free port or a failed start, and RefreshPreview then does without it.
// The waits block the dialog, up to three seconds for the start.
bool Tfrm_rss::EnsurePreviewServer() {
  if (server_ && server_->state() == QProcess::Running) return true;
  const TWebIni* settings = WebIni();
  const QString php = QStandardPaths::findExecutable("php");
  if (!settings || php.isEmpty()) return false;
  QTcpServer probe;
  // Listening without naming a port makes the system pick a free one. The probe must be closed
  // before PHP starts, as PHP has to bind the same port.
  if (!probe.listen(QHostAddress::LocalHost)) return false;
  serverPort_ = probe.serverPort();
  probe.close();
  server_ = new QProcess(this);
  server_->setProgram(php);
  server_->setArguments(
      {"-S", "127.0.0.1:" + QString::number(serverPort_), "-t", Q(settings->ProjectFolder() + "web")});
  server_->start();
  if (!server_->waitForStarted(3000)) return false;
  QThread::msleep(300);  // the server listens a moment after it starts
  return true;
}

// Writes the widget as it is currently set into nfx.html and loads it; nothing entered in the
// dialog is altered. Without site settings there is no folder to write to and the preview is left
// as it was.
void Tfrm_rss::RefreshPreview() {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string file = settings->ProjectFolder() + "web/documents/nfx.html";
  std::string page = BuildDialogPage(charset_, "plugins.ini", "RSS Feed preview", "rss.ini", "RSS Feed Url",
                                     "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\r\n"
                                     "<script type=\"text/javascript\" src=\"../jquery_utils.js\"></script>",
                                     "", "");
  const std::string params = GetPluginParam(true);
  // A widget without a feed yet has nothing to show and asks nothing of anyone.
  const bool served = !Trim(S(ed_feed_url)).empty() && EnsurePreviewServer();
  RssPlace place{.pageFile = "", .folder = "documents/", .charsetName = "UTF-8", .noPhp = true};
  // The generator must be told the charset the page is shown in: UTF-8 for a Unicode site,
  // otherwise the one of this page.
  place.charsetName = settings->UNICODE2 ? "UTF-8" : GetCharsetName(charset_);
  const RssOutput out = GenerateRssPlugin(params, place);
  // Failing to note the feed does not stop the preview, so the error is dropped here and the page
  // is still written.
  try {
    NoteRssFeed(settings->ProjectFolder(), RssFeedAddress(params));
  } catch (const FileError&) {
  }
  // An empty address leaves the page blank; the PHP note appears only when there is a feed but no
  // server.
  const char* note = Trim(S(ed_feed_url)).empty() ? "" : "<p>Feed preview needs PHP</p>";
  page = ReplaceAll(page, "%HTML%", served ? out.html : note);
  page = ReplaceAll(page, "%INLINE_CSS%", out.css);
  try {
    SaveTextFile(file, page);
  } catch (const FileError&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  // Over http the page can call the site's PHP scripts; opened as a plain file it can only show
  // the note or nothing.
  if (served)
    chrome->Navigate("http://127.0.0.1:" + std::to_string(serverPort_) + "/documents/nfx.html", true);
  else
    chrome->Navigate(file, true);
}

void Tfrm_rss::PickInternalFeed() {
  // An empty link means nothing was picked, and the present address stays.
  const std::string link = props::SelectInternalFeed(this, btn_internalfeed);
  if (link.empty()) return;
  // The site's own address stands in front, so the build writes it as the
  // site is published.
  ed_feed_url->setText(Q(ReplaceFirst("%SITE_URL%" + link + "?action=rss", "../", "")));
  RefreshPreview();
}

// Loading already draws the first preview, before the dialog is shown. The controls outlive exec,
// so the result is read from them afterwards.
std::string EditRssPlugin(const PluginEditorCall& call) {
  Tfrm_rss dialog(call.charset, call.request.pageFolder + call.request.pageFile);
  dialog.LoadSettings(call.params);
  if (dialog.exec() != QDialog::Accepted) return call.params;
  return dialog.GetPluginParam(dialog.chb_visibleInVlm->isChecked());
}

}  // namespace vlm
