/*
 * Edits the marker text of a social bookmarks box: the text is unpacked into the dialog's
 * controls, changed there, and packed again. LoadParams does the unpacking and GetParams the
 * packing, so a key added to one needs its twin in the other. UpdatePreview sends the packed text
 * through the generator, so the preview is built from the same text that OK returns. While
 * controls are filled by code their change signals are held back, and whoever calls LoadParams
 * draws the preview afterwards.
 */
#include "plugins/gui/embeds/bookmarks_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/embeds/embed_controls.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kBookmarksPresets = "sbookmarks.ini";
// LoadParams looks this preset up by name for a box without parameters, so a preset renamed in the
// presets file must be renamed here too.
constexpr const char* kNewBoxPreset = "icons with labels";
constexpr const char* kExamplePageUrl = "https://www.example.com/page.html";

// Keys read as the end of a longer key too, as the older boxes wrote them.
std::string Suffix(const std::string& params, const char* key, const char* fallback) {
  // Reads from the key's "=" up to the next "&", without asking for a "&" in front of the key. A
  // new key that ends in the name of another, such as "my_labels" beside "labels", could therefore
  // be picked up in its place.
  return ExtractBetween(params, std::string(key) + "=", "&", fallback);
}

// The project folder must end in a slash, as the rest is appended directly. With no project open
// it is empty, and the result is the relative path "web/extimages/".
std::string ExtimagesFolder(const std::string& projectFolder) { return projectFolder + "web/extimages/"; }

}  // namespace

// Both parts are cut from the generator's output by their tags, and the style sheet goes first so
// that its rules are known when the HTML is laid out. The page address has two macros because an
// address carried inside another link's query must be encoded, while one standing alone must not.
std::string BookmarksPreviewHtml(const std::string& generated) {
  const std::string code = ExtractBetween(generated, "<CODE>", "</CODE>");
  const std::string css = ExtractBetween(generated, "<CSS>", "</CSS>");
  std::string html = css + "\r\n" + code;
  html = ReplaceAll(html, "%PAGE_URL_ENC%", UrlEncode(kExamplePageUrl));
  html = ReplaceAll(html, "%PAGE_URL%", kExamplePageUrl);
  return ReplaceAll(html, "%W_TITLE%", "Example");
}

// The place is moved into place_ before the body runs, so the body must read place_; the parameter
// is left in a moved-from state. Starting values are set before the signals are connected, which
// keeps the preview from being drawn while the controls are still being made.
TfrmBookmarks::TfrmBookmarks(BookmarksPlace place, const std::string& previewFile, QWidget* parent)
    : TfrmDefaultDialog(parent), place_(std::move(place)) {
  setObjectName("frmBookmarks");
  setWindowTitle("Social Bookmarking");
  QWidget* p = panelMain;
  tabs_settings = Named(new QTabWidget(p), "tabs_settings");

  auto* settings = new QWidget(tabs_settings);
  ed_columns = Named(new QSpinBox(settings), "ed_columns");
  // The spin box clamps to this range, so a marker with columns=25 shows 10 and is written back as
  // 10.
  ed_columns->setRange(1, 10);
  ed_columns->setValue(4);
  ed_columnsWidth = Named(new QLineEdit("92", settings), "ed_columnsWidth");
  ed_rowheight = Named(new QLineEdit("20", settings), "ed_rowheight");
  // The position in these two lists is what the marker stores: layout=1 means "On Page" and
  // linktype=2 "Fixed Url". New choices belong at the end, or existing markers change their
  // meaning.
  cmb_bookmarkslayout = FixedChoices(settings, "cmb_bookmarkslayout", {"Popup Window", "On Page"});
  cmb_linktype = FixedChoices(settings, "cmb_linktype", {"Link to page", "Link to post/product", "Fixed Url"});
  ed_url = Named(new QLineEdit(settings), "ed_url");
  lab_url = Named(new QLabel("Url", settings), "lab_url");
  chb_opennewwindow = Named(new QCheckBox("Open Links In New Window", settings), "chb_opennewwindow");
  chb_labels = Named(new QCheckBox("Show Labels", settings), "chb_labels");
  chb_showimages = Named(new QCheckBox("Show Images", settings), "chb_showimages");
  chb_Colorize = Named(new QCheckBox("Colorize", settings), "chb_Colorize");
  auto* form = new QFormLayout(settings);
  form->addRow("Columns", ed_columns);
  form->addRow("Column Width", ed_columnsWidth);
  form->addRow("Row Height", ed_rowheight);
  form->addRow("Display", cmb_bookmarkslayout);
  form->addRow("Link", cmb_linktype);
  form->addRow(lab_url, ed_url);
  for (QCheckBox* box : {chb_opennewwindow, chb_labels, chb_showimages, chb_Colorize}) form->addRow("", box);
  tabs_settings->addTab(settings, "SETTINGS");

  panels_container = Named(new props::PanelStack(tabs_settings), "panels_container");
  panels_container->Add(Named(new props::TBorderGroup(panels_container), "group_border"));
  panels_container->Add(Named(new props::TBackgroundGroup(panels_container), "group_background"));
  panels_container->Add(Named(new props::TBorderRadiusGroup(panels_container), "group_borderRadius"));
  panels_container->Add(Named(new props::TpaddingGroup(panels_container), "group_padding"));
  panels_container->Add(Named(new props::TBoxShadowGroup(panels_container), "group_boxshadow"));
  tabs_settings->addTab(panels_container, "CONTAINER");

  panels_item = Named(new props::PanelStack(tabs_settings), "panels_item");
  panels_item->Add(Named(new props::TFontGroup(panels_item), "group_font"));
  panels_item->Add(Named(new props::TBorderGroup(panels_item), "group_border_item"));
  // Kept as a member because the hover colour travels in its own key, hover_color, and LoadParams
  // and GetParams reach into this group for it.
  group_background_item = panels_item->Add(Named(new props::TBackgroundGroup(panels_item), "group_background_item"));
  group_background_item->SetHover_on(true);
  panels_item->Add(Named(new props::TBorderRadiusGroup(panels_item), "group_borderRadius_item"));
  panels_item->Add(Named(new props::TpaddingGroup(panels_item), "group_padding_item"));
  panels_item->Add(Named(new props::TMarginGroup(panels_item), "group_margin_item"));
  tabs_settings->addTab(panels_item, "ITEM");
  props::ExtImagesBackgroundHooks(*panels_container, "../extimages/", "div.png");
  props::ExtImagesBackgroundHooks(*panels_item, "../extimages/", "div.png");

  list_providers = Named(new QListWidget(p), "list_providers");
  list_providers->setViewMode(QListView::IconMode);
  list_providers->setResizeMode(QListView::Adjust);
  list_providers->setMinimumHeight(fontMetrics().lineSpacing() * 6);
  preview = Named(new WidgetPreview(previewFile, p), "preview");
  // The bar gets one function to read the current settings and one to apply a preset. Applying has
  // to ask for the preview itself, as LoadParams does not draw it.
  presets = new PresetBar(
      kBookmarksPresets, [this] { return GetParams(); },
      [this](const std::string& text) {
        LoadParams(text);
        UpdatePreview();
      },
      p, ExtimagesFolder(place_.projectFolder));
  btn_refresh = Named(new QPushButton("Refresh", p), "Button1");
  btn_settings = Named(new QPushButton("Settings", p), "btn_settings");
  btn_settings->setCheckable(true);
  btn_settings->setChecked(true);

  auto* bar = new QHBoxLayout;
  bar->addWidget(presets, 1);
  bar->addWidget(btn_refresh);
  bar->addWidget(btn_settings);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Providers", p));
  side->addWidget(list_providers);
  side->addWidget(preview, 2);
  side->addLayout(bar);
  auto* row = new QHBoxLayout(p);
  row->addWidget(tabs_settings);
  row->addLayout(side, 1);
  resize(QSize(960, 620).expandedTo(minimumSizeHint()));

  // Text boxes refresh when editing ends, not at every key, and the lists on "activated", which
  // fires for the user's choice but not for setCurrentIndex. The spin box, check boxes and
  // provider ticks also signal changes made by code, which is why LoadParams blocks them.
  auto refresh = [this] { UpdatePreview(); };
  connect(list_providers, &QListWidget::itemChanged, this, refresh);
  connect(ed_columns, &QSpinBox::valueChanged, this, refresh);
  connect(ed_columnsWidth, &QLineEdit::editingFinished, this, refresh);
  connect(ed_rowheight, &QLineEdit::editingFinished, this, refresh);
  connect(cmb_bookmarkslayout, &QComboBox::activated, this, refresh);
  connect(cmb_linktype, &QComboBox::activated, this, [this] {
    ShowUrlBox();
    UpdatePreview();
  });
  for (QCheckBox* box : {chb_labels, chb_showimages, chb_Colorize, chb_opennewwindow})
    connect(box, &QCheckBox::toggled, this, refresh);
  panels_container->SetPreview([this](props::TSettingsGroup&) { UpdatePreview(); });
  panels_item->SetPreview([this](props::TSettingsGroup&) { UpdatePreview(); });
  connect(btn_refresh, &QPushButton::clicked, this, refresh);
  connect(btn_settings, &QPushButton::toggled, tabs_settings, &QWidget::setVisible);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The same set LoadParams falls back on, so the list is filled even when no parameters and no
  // preset are found.
  LoadProviderList("PROVIDERS");
  ShowUrlBox();
}

// The first preview is drawn here, so a caller can load the parameters before showing the dialog
// and need not refresh.
void TfrmBookmarks::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  UpdatePreview();
}

void TfrmBookmarks::LoadProviderList(const std::string& imageSet) {
  // Asking for the set already shown keeps the items and their ticks.
  if (imageSet == imageSet_) return;
  imageSet_ = imageSet;
  // Each new item's check state would otherwise fire itemChanged and redraw the preview from a
  // half-filled list.
  const QSignalBlocker quiet(list_providers);
  list_providers->clear();
  const std::string services = BookmarkServices(LoadTextFile(place_.programFolder + "plugins/bookmarks.ini"), imageSet);
  // The services come as id and icon pairs, each field closed by a bar. "a|a.png|b|b.png|" has
  // four bars, so i takes 1 and 3 and gives two items. A last field without its bar is not
  // counted, and its pair is left out.
  for (int i = 1; i + 1 <= CountChar('|', services); i += 2) {
    const std::string id = GetFieldBy(services, i, '|');
    auto* item = new QListWidgetItem(QIcon(Q(place_.programFolder + "plugins/sb/" + GetFieldBy(services, i + 1, '|'))),
                                     Q(id), list_providers);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void TfrmBookmarks::ShowUrlBox() {
  const bool fixed = cmb_linktype->currentIndex() == 2;
  ed_url->setVisible(fixed);
  lab_url->setVisible(fixed);
}

void TfrmBookmarks::LoadParams(const std::string& params) {
  // A preset that is itself blank is not loaded, so this calls itself once at most. With no preset
  // to be had, the controls stay as they are.
  if (Trim(params).empty()) {
    const std::string preset = LoadPreset(kBookmarksPresets, kNewBoxPreset, ExtimagesFolder(place_.projectFolder));
    if (!Trim(preset).empty()) LoadParams(preset);
    return;
  }
  // Must come before the ticks, since a different image set rebuilds the list with every item
  // unticked.
  LoadProviderList(Suffix(params, "image_set", "PROVIDERS"));
  {
    const QSignalBlocker quiet(list_providers);
    const std::string ids = DecodedMarkerParam(params, "providers");
    for (int row = 0; row < list_providers->count(); ++row) {
      QListWidgetItem* item = list_providers->item(row);
      bool ticked = false;
      // Counting bars relies on the one GetParams writes after each id: "a|b|" holds two ids,
      // while in "a|b" the second would be missed. An id the list does not have ticks nothing and
      // is gone from the next saved text.
      for (int i = 1; i <= CountChar('|', ids); ++i)
        ticked = ticked || SameTextAscii(Trim(GetFieldBy(ids, i, '|')), S(item->text()));
      item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  const QSignalBlocker quietColumns(ed_columns);
  ed_columns->setValue(ParseInt(MarkerParam(params, "columns", "4"), 4));
  cmb_bookmarkslayout->setCurrentIndex(ParseInt(MarkerParam(params, "layout", "0"), 0));
  cmb_linktype->setCurrentIndex(ParseInt(MarkerParam(params, "linktype", "0"), 0));
  ed_url->setText(Q(MarkerParam(params, "linkurl")));
  // Needed by hand, as setting the link type from code does not fire "activated".
  ShowUrlBox();
  for (auto [box, key, fallback] : {std::tuple{chb_labels, "labels", "true"},
                                    {chb_showimages, "images", "true"},
                                    {chb_Colorize, "colorize", "false"},
                                    {chb_opennewwindow, "blank", "true"}}) {
    // "toggled" would redraw the preview while later controls still hold the old values.
    const QSignalBlocker quiet(box);
    box->setChecked(ParseBoolExpr(Suffix(params, key, fallback)));
  }
  // Parameters without container CSS leave both groups of panels untouched, item CSS included. The
  // value is cut out before it is decoded, because the decoded CSS may hold an "&" of its own.
  if (Contains(params, "container_css=")) {
    panels_container->LoadCss(UrlDecode(Suffix(params, "container_css", "")));
    panels_item->LoadCss(UrlDecode(Suffix(params, "item_css", "")));
  }
  ed_columnsWidth->setText(Q(Suffix(params, "col_width", "92")));
  ed_rowheight->setText(Q(Suffix(params, "row_height", "20")));
  // Set after the item CSS is loaded, so the hover_color key has the last word.
  group_background_item->HoverColor->setText(Q(Suffix(params, "hover_color", "ff0000")));
  // Not blocked like the others: the toggle is what shows or hides the settings tabs. Any value
  // but "false" shows them.
  btn_settings->setChecked(Suffix(params, "pc_on", "true") != "false");
}

// Ids are written in the order of the list, not in the order they were ticked. The image set goes
// along so that LoadParams can rebuild the same list before ticking it.
std::string TfrmBookmarks::GetParams() const {
  std::string ids;
  for (int row = 0; row < list_providers->count(); ++row)
    if (list_providers->item(row)->checkState() == Qt::Checked) ids += S(list_providers->item(row)->text()) + "|";
  std::string text = "%BOOKMARKS&type=PLUGIN&providers=" + ids + "&ImageName=bookmarks.gif";
  text += " &columns=" + std::to_string(ed_columns->value());
  text += "&layout=" + std::to_string(cmb_bookmarkslayout->currentIndex());
  text += "&linktype=" + std::to_string(cmb_linktype->currentIndex());
  text += "&linkurl=" + S(ed_url);
  text += "&labels=" + BoolToText(chb_labels->isChecked());
  text += "&images=" + BoolToText(chb_showimages->isChecked());
  text += "&colorize=" + BoolToText(chb_Colorize->isChecked());
  text += "&image_set=" + imageSet_;
  text += "&blank=" + BoolToText(chb_opennewwindow->isChecked());
  // The CSS travels escaped, so no "&" in it can end its value.
  text += "&container_css=" + EscapedMarkerValue(panels_container->CollectCss());
  text += "&item_css=" + EscapedMarkerValue(panels_item->CollectCss());
  text += "&col_width=" + StripPx(S(ed_columnsWidth));
  text += "&row_height=" + StripPx(S(ed_rowheight));
  text += "&hover_color=" + S(group_background_item->HoverColor);
  text += std::string("&pc_on=") + (btn_settings->isChecked() ? "true" : "false");
  // The closing "&" ends the value of pc_on, which Suffix reads up to the next "&"; without it
  // "false" would not compare equal on loading.
  return text + "&%";
}

void TfrmBookmarks::UpdatePreview() {
  preview->Show(BookmarksPreviewHtml(GenerateBookmarksPlugin(GetParams(), place_)), "Social Bookmarks Object Preview",
                -1);
}

std::string EditBookmarksPlugin(const PluginEditorCall& call) {
  // There may be no project settings; the box is then edited with an empty project folder and as
  // plain HTML.
  const TWebIni* web = WebIni();
  BookmarksPlace place{ProgramFolder(), web ? web->ProjectFolder() : std::string(), call.request.pageType,
                       web && web->IsXhtml()};
  TfrmBookmarks dialog(place, WidgetPreviewFile());
  dialog.LoadParams(call.params);
  // Cancel hands back the caller's text unchanged, not a repacked copy of it.
  return dialog.exec() == QDialog::Accepted ? dialog.GetParams() : call.params;
}

}  // namespace vlm
