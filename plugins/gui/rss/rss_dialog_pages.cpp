// The three tabs of the RSS feed dialog's settings (feed, feed body, feed
// entry): their controls, built with the names the settings are stored by.
#include "plugins/gui/rss/rss_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/rss/rss_layout.h"
#include "plugins/core/rss/rss_widget.h"
#include "plugins/core/settings/tagged_settings.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"

namespace vlm {
namespace {

// Builds the controls of three dialog pages and keeps their pointers in Tfrm_rss members, so that
// the dialog's other methods can reach them. The small helpers create one control each, name it
// through Named and fill it. The settings page is wrapped in a scroll area, while the body and
// entry pages each end in a PanelStack whose preview callback runs RefreshPreview. Each builder
// returns a widget without a parent, so the caller has to put it somewhere that owns it. On the
// settings and entry pages the controls are filled before their signals are connected, so the
// starting values set off no handler.
QComboBox* RssList(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

// A new check box starts unticked and the pages below tick none, so a box that should start ticked
// has to be set after its page is built.
QCheckBox* RssCheck(QWidget* parent, const char* name, const char* caption) {
  return Named(new QCheckBox(caption, parent), name);
}

QSpinBox* RssSpin(QWidget* parent, const char* name, int low, int high, int step, int value) {
  auto* spin = Named(new QSpinBox(parent), name);
  // The range has to be set before the value. A new QSpinBox allows 0 to 99 and clamps what it is
  // given, so the ticker delay of 3000 would end up as 99 if setValue came first.
  spin->setRange(low, high);
  // The step governs the arrows and the wheel, not typing: a delay of 3000 steps to 2800 or 3200,
  // but 3050 can still be typed.
  spin->setSingleStep(step);
  spin->setValue(value);
  return spin;
}

// Keeps the order of the items, so a row in a list filled from this alone has the same index as in
// the vector.
QStringList RssItems(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << Q(item);
  return list;
}

// Both ends are included, so RssNumbers(1, 30) gives thirty items; a from above to gives an empty
// list.
QStringList RssNumbers(int from, int to) {
  QStringList items;
  for (int n = from; n <= to; ++n) items << QString::number(n);
  return items;
}

}  // namespace

// Stacks three groups (feed, buttons, layout) in one column and returns the scroll area around
// them, not the page itself. It does not call UpdateLayoutPanels; from here that runs only when
// the user picks a layout or a direction.
QWidget* Tfrm_rss::BuildSettingsPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* feed = new QGroupBox("FEED SETTINGS", page);
  auto* form = new QFormLayout(feed);
  ed_feedid = Named(new QLineEdit(feed), "ed_feedid");
  cmb_ticker_direction = RssList(feed, "cmb_ticker_direction", {"vertical", "horizontal"});
  // The user sees this value as "Cols", although the member and the control's name say rows.
  ud_rows = RssSpin(feed, "ud_rows", 1, 5, 1, 1);
  // Row 0 is "no limit" and rows 1 to 50 equal their numbers, but row 51 is 100 and row 55 is 300.
  // Past 50 the index is no longer the limit, so the text has to be read.
  cmb_entrieslimit =
      RssList(feed, "cmb_entrieslimit",
              QStringList{"no limit"} + RssNumbers(1, 50) + QStringList{"100", "150", "200", "250", "300"});
  // Here the row does equal the number: row 0 is "no limit" and row 30 is 30.
  cmb_max_page = RssList(feed, "cmb_max_page", QStringList{"no limit"} + RssNumbers(1, 30));
  chb_random = RssCheck(feed, "chb_random", "Random Entries");
  chb_reversed = RssCheck(feed, "chb_reversed", "Reverse Feed Order");
  chb_cache = RssCheck(feed, "chb_cache", "Cache Feed");
  chb_visibleInVlm = RssCheck(feed, "chb_visibleInVlm", "Preview in Browse mode");
  chb_use_vlmserver = RssCheck(feed, "chb_use_vlmserver", "Use the online reader to parse Feed");
  // An explicit hide() holds when the page is shown later and when the box is added to the form
  // below. The member still points to a live control, so code that reads or sets it keeps working.
  chb_use_vlmserver->hide();  // there is no online reader to use
  chb_novid = RssCheck(feed, "chb_novid", "Replace Video with Image");
  chb_header = RssCheck(feed, "chb_header", "Include Header");
  cmb_header = RssList(feed, "cmb_header", {"normal", "sub", "L", "XL", "XXL"});
  chb_showIma = RssCheck(feed, "chb_showIma", "Include Header image");
  form->addRow("Feed Id", ed_feedid);
  form->addRow("Direction", cmb_ticker_direction);
  form->addRow("Cols", ud_rows);
  form->addRow("Entries Limit", cmb_entrieslimit);
  form->addRow("Entries/page", cmb_max_page);
  // The empty label keeps the boxes in the field column, in line with the controls above.
  // chb_showIma is not in this list because it goes below the header font style.
  for (QCheckBox* box :
       {chb_random, chb_reversed, chb_cache, chb_visibleInVlm, chb_use_vlmserver, chb_novid, chb_header})
    form->addRow("", box);
  form->addRow("Header Font style", cmb_header);
  form->addRow("", chb_showIma);
  column->addWidget(feed);

  auto* buttons = new QGroupBox("BUTTONS", page);
  auto* buttonForm = new QFormLayout(buttons);
  chb_add_fb = RssCheck(buttons, "chb_add_fb", "Facebook");
  chb_add_tw = RssCheck(buttons, "chb_add_tw", "Twitter");
  ed_facebookapi_id = Named(new QLineEdit(buttons), "ed_facebookapi_id");
  chb_addreadmore = RssCheck(buttons, "chb_addreadmore", "Read More");
  ed_rm_caption = Named(new QLineEdit(buttons), "ed_rm_caption");
  buttonForm->addRow("", chb_add_fb);
  buttonForm->addRow("", chb_add_tw);
  buttonForm->addRow("Facebook API ID ", ed_facebookapi_id);
  buttonForm->addRow("", chb_addreadmore);
  buttonForm->addRow("Read More Caption", ed_rm_caption);
  column->addWidget(buttons);

  auto* layout = new QGroupBox("LAYOUT SETTINGS", page);
  auto* layoutColumn = new QVBoxLayout(layout);
  cmb_Rss_layout = RssList(layout, "cmb_Rss_layout", {"Classic", "Ticker", "Playlist", "Image Board"});
  layoutColumn->addWidget(cmb_Rss_layout);
  // The settings of a layout share one parent widget, so they can be shown or hidden together. Of
  // the four layouts, Classic has no panel of its own.
  panel_ticker = Named(new QWidget(layout), "panel_ticker");
  auto* ticker = new QFormLayout(panel_ticker);
  ud_count = RssSpin(panel_ticker, "ud_count", 1, 10, 1, 1);
  ud_rsstickerdelay = RssSpin(panel_ticker, "ud_rsstickerdelay", 100, 10000, 200, 3000);
  ud_rss_ticker_duration = RssSpin(panel_ticker, "ud_rss_ticker_duration", 100, 5000, 200, 1000);
  // A text field and not a spin box, because it also has to hold the word "auto" (see the
  // chb_autoheight handler below).
  ed_tickerHeight = Named(new QLineEdit("150", panel_ticker), "ed_tickerHeight");
  chb_autoheight = RssCheck(panel_ticker, "chb_autoheight", "Auto-Height");
  chb_tickernav = RssCheck(panel_ticker, "chb_tickernav", "Navigation buttons always visible ");
  chb_ticker_autoplay = RssCheck(panel_ticker, "chb_ticker_autoplay", "Auto-Play");
  ticker->addRow("Count", ud_count);
  ticker->addRow("Delay", ud_rsstickerdelay);
  ticker->addRow("Duration", ud_rss_ticker_duration);
  ticker->addRow("Height", ed_tickerHeight);
  for (QCheckBox* box : {chb_autoheight, chb_tickernav, chb_ticker_autoplay}) ticker->addRow("", box);
  layoutColumn->addWidget(panel_ticker);
  panel_playlist = Named(new QWidget(layout), "panel_playlist");
  auto* playlist = new QFormLayout(panel_playlist);
  chb_playlistautoplay = RssCheck(panel_playlist, "chb_playlistautoplay", "Autoplay");
  chb_playnext = RssCheck(panel_playlist, "chb_playnext", "Play Next");
  chb_decription_on_pl = RssCheck(panel_playlist, "chb_decription_on_pl", "Description");
  ed_rsswidth_pl = Named(new QLineEdit("100", panel_playlist), "ed_rsswidth_pl");
  cmb_playlist_skin = Named(new QComboBox(panel_playlist), "cmb_playlist_skin");
  // The folder names arrive as one text with a line for each. SkipEmptyParts drops the empty piece
  // after a closing line break, and it keeps an empty listing from adding a blank row. The rows
  // depend on what is on disk, so a skin is identified by its text, not by its index.
  for (const QString& skin : Q(ListSubfolders(ProgramFolder() + "webtemplates/___shared/soundmanager/", "", ""))
                                 .split("\r\n", Qt::SkipEmptyParts))
    cmb_playlist_skin->addItem(skin);
  for (QCheckBox* box : {chb_playlistautoplay, chb_playnext, chb_decription_on_pl}) playlist->addRow("", box);
  playlist->addRow("Width", ed_rsswidth_pl);
  playlist->addRow("Skin", cmb_playlist_skin);
  playlist->addRow(new QLabel("Use this layout with podcast feeds!", panel_playlist));
  layoutColumn->addWidget(panel_playlist);
  panel_imageboard =
      Named(new QLabel("Use this layout with blog feeds! Blog posts must have image (media) assigned", layout),
            "panel_imageboard");
  // The cast is valid because the object made just above is a QLabel. If panel_imageboard is ever
  // built as another widget, this line has to change with it.
  static_cast<QLabel*>(panel_imageboard)->setWordWrap(true);
  layoutColumn->addWidget(panel_imageboard);
  column->addWidget(layout);
  // Takes up the spare height, so the groups stay together at the top of a tall window.
  column->addStretch(1);

  // activated reports a choice by the user, not a setCurrentIndex from code. Code that changes
  // either list itself has to call UpdateLayoutPanels afterwards.
  connect(cmb_Rss_layout, &QComboBox::activated, this, &Tfrm_rss::UpdateLayoutPanels);
  connect(cmb_ticker_direction, &QComboBox::activated, this, &Tfrm_rss::UpdateLayoutPanels);
  // toggled also fires when code calls setChecked, so loading a stored tick updates the height
  // field too. Ticking replaces a height of 200 with "auto"; unticking gives 150, not 200. A text
  // other than "auto" is left alone when the box is cleared, so a height filled in meanwhile
  // survives.
  connect(chb_autoheight, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      ed_tickerHeight->setText("auto");
    else if (ed_tickerHeight->text() == "auto")
      ed_tickerHeight->setText("150");
    // While the height is automatic the field is locked, so nobody can type a number that
    // contradicts the tick.
    ed_tickerHeight->setEnabled(!on);
  });
  auto* scroll = new QScrollArea;
  // Lets the page follow the width of the viewport; without it the page would keep its own
  // preferred size.
  scroll->setWidgetResizable(true);
  // The scroll area takes ownership of page, which had no parent until here.
  scroll->setWidget(page);
  return scroll;
}

// Puts width, alignment and background above a stack of CSS groups. Only the stack is tied to the
// preview here; the fields and the colour button are not connected in this method.
QWidget* Tfrm_rss::BuildBodyPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  ed_rsswidth = Named(new QLineEdit("100", page), "ed_rsswidth");
  cmb_feedalignment = RssList(page, "cmb_feedalignment", {"left", "center", "right", "justify"});
  ed_body_bgcolor = Named(new QLineEdit("none", page), "ed_body_bgcolor");
  // Six characters fit hex digits without a leading #, and the word "none". A pasted "#336699"
  // would be cut to "#33669".
  ed_body_bgcolor->setMaxLength(6);
  ed_body_bgcolor->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  form->addRow("Width", ed_rsswidth);
  form->addRow("Alignment", cmb_feedalignment);
  btn_style_BgColor = Named(new QPushButton("Select Color", page), "btn_style_BgColor");
  auto* bodyColour = new QHBoxLayout;
  bodyColour->addWidget(ed_body_bgcolor);
  bodyColour->addWidget(btn_style_BgColor);
  form->addRow("Background", bodyColour);
  column->addLayout(form);
  stack_body = Named(new props::PanelStack(page), "stack_body");
  // The entry page uses several of the same group classes, so the rss_body and rss_entry prefixes
  // are what tell the two sets apart.
  stack_body->Add(Named(new props::TBorderGroup(), "rss_bodyborders"));
  stack_body->Add(Named(new props::TBorderRadiusGroup(), "rss_bodyborderradius"));
  stack_body->Add(Named(new props::TBoxShadowGroup(), "rss_bodyboxshadow"));
  stack_body->Add(Named(new props::TMarginGroup(), "rss_bodymargins"));
  stack_body->Add(Named(new props::TpaddingGroup(), "rss_bodypadding"));
  // The group passed in is ignored: whichever one reports, the same RefreshPreview runs.
  stack_body->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  column->addWidget(stack_body, 1);
  return page;
}

// Builds the section switches with their formats, the list that holds the section order, and the
// look of an entry. The up and down buttons are local variables, so they are connected here, where
// they can be reached.
QWidget* Tfrm_rss::BuildEntryPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* sections = new QGroupBox("ENTRY SECTIONS", page);
  auto* form = new QFormLayout(sections);
  chb_showDate = RssCheck(sections, "chb_showDate", "Date");
  cmb_dateformat = RssList(sections, "cmb_dateformat",
                           {"default", "d-m-Y G:i", "d/m/Y G:i", "l, d-m-Y G:i", "l, d-F-Y G:i", "d-F-Y G:i"});
  // The rows are only suggestions, since the user may type a format. Read the current text, not
  // the index; the same goes for cmb_entry_target below.
  cmb_dateformat->setEditable(true);
  cmb_datestyle = RssList(sections, "cmb_datestyle", RssItems(RssTextStyleItems(false)));
  chb_showTitle = RssCheck(sections, "chb_showTitle", "Title");
  cmb_titlefontstyle = RssList(sections, "cmb_titlefontstyle", RssItems(RssTextStyleItems(true)));
  // The first row is a single space, not an empty text, so a test for an empty string does not
  // match it.
  cmb_entry_target = RssList(sections, "cmb_entry_target", {" ", "Whole page", "New Window", "Same Frame"});
  cmb_entry_target->setEditable(true);
  chb_titleasurl = RssCheck(sections, "chb_titleasurl", "Title As Url");
  // "numerical " ends in a space, which a comparison by text has to include.
  cmb_countertype =
      RssList(sections, "cmb_countertype", {"none", "numerical ", "template bullet 1", "template bullet 2"});
  chb_media_on = RssCheck(sections, "chb_media_on", "Media (entry image)");
  chb_decription_on = RssCheck(sections, "chb_decription_on", "Description");
  // The extra "none" shifts the styles by one: the style at row 0 of cmb_datestyle is at row 1
  // here.
  cmb_descstyle = RssList(sections, "cmb_descstyle", QStringList{"none"} + RssItems(RssTextStyleItems(false)));
  // The numbers run downwards: row 1 is 300 and row 5 is 100.
  cmb_lm = RssList(sections, "cmb_lm", {"no limit", "300", "250", "200", "150", "100"});
  chb_enclosure_on = RssCheck(sections, "chb_enclosure_on", "Enclosure (entry audio/video)");
  form->addRow("", chb_showDate);
  form->addRow("Format", cmb_dateformat);
  form->addRow("Font Style", cmb_datestyle);
  form->addRow("", chb_showTitle);
  form->addRow("Font Style", cmb_titlefontstyle);
  form->addRow("Target", cmb_entry_target);
  form->addRow("", chb_titleasurl);
  form->addRow("Bullet (counter)", cmb_countertype);
  form->addRow("", chb_media_on);
  form->addRow("", chb_decription_on);
  form->addRow("Font Style", cmb_descstyle);
  form->addRow("Entry Limit", cmb_lm);
  form->addRow("", chb_enclosure_on);
  lb_sections = Named(new QListWidget(sections), "lb_sections");
  auto* up = Named(new QPushButton("Up", sections), "btn_sectionUp");
  up->setToolTip("Move selected track up");
  auto* down = Named(new QPushButton("Down", sections), "btn_sectionDown");
  down->setToolTip("Move selected track down");
  auto* order = new QHBoxLayout;
  order->addWidget(lb_sections, 1);
  auto* moves = new QVBoxLayout;
  moves->addWidget(up);
  moves->addWidget(down);
  moves->addStretch(1);
  order->addLayout(moves);
  form->addRow("Order", order);
  // Seven lines of the dialog's own font, so the limit grows with the font size.
  lb_sections->setMaximumHeight(fontMetrics().height() * 7);
  column->addWidget(sections);
  auto* look = new QFormLayout;
  ed_entrybg = Named(new QLineEdit("none", page), "ed_entrybg");
  ed_entrybg->setMaxLength(6);
  ed_entryHeight = Named(new QLineEdit(page), "ed_entryHeight");
  ed_entryHeight->setToolTip("Optional Entry Height when direction is set to horizontal ");
  ed_entrybg->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  btn_background_color = Named(new QPushButton("Select Color", page), "btn_background_color");
  auto* entryColour = new QHBoxLayout;
  entryColour->addWidget(ed_entrybg);
  entryColour->addWidget(btn_background_color);
  look->addRow("Background", entryColour);
  look->addRow("Height (optional)", ed_entryHeight);
  column->addLayout(look);
  stack_entry = Named(new props::PanelStack(page), "stack_entry");
  stack_entry->Add(Named(new props::TBorderGroup(), "rss_entryborders"));
  stack_entry->Add(Named(new props::TBorderRadiusGroup(), "rss_entryborderradius"));
  stack_entry->Add(Named(new props::TMarginGroup(), "rss_entrymargins"));
  stack_entry->Add(Named(new props::TpaddingGroup(), "rss_entrypadding"));
  stack_entry->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  column->addWidget(stack_entry, 1);
  ArrangeSections("dtmse");

  // Moves the selected section by one row, with -1 for up and 1 for down. Without a selection
  // currentRow() is -1 and nothing happens; the same holds at the ends, as with row 4 of five and
  // step 1, where 5 >= 5 returns.
  const auto move = [this](int step) {
    const int row = lb_sections->currentRow();
    if (row < 0 || row + step < 0 || row + step >= lb_sections->count()) return;
    // takeItem hands the item to this code and insertItem gives it back to the list. The later
    // rows have already moved up by then: taking row 2 puts the old row 3 at 2, so inserting at 3
    // lands just behind it.
    QListWidgetItem* item = lb_sections->takeItem(row);
    lb_sections->insertItem(row + step, item);
    // Taking the item out moved the selection to another row. Setting it again lets repeated
    // clicks carry the same section along.
    lb_sections->setCurrentRow(row + step);
    RefreshPreview();
  };
  // move is copied into the connections because the local variable is gone once this method
  // returns.
  connect(up, &QPushButton::clicked, this, [move] { move(-1); });
  connect(down, &QPushButton::clicked, this, [move] { move(1); });
  // clicked, unlike toggled, stays silent when code sets a tick, so loading stored settings does
  // not redraw the preview once for each box.
  for (QCheckBox* box : {chb_showDate, chb_showTitle, chb_media_on, chb_decription_on, chb_enclosure_on})
    connect(box, &QCheckBox::clicked, this, &Tfrm_rss::RefreshPreview);
  return page;
}

}  // namespace vlm
