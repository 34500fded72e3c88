/*
 * Turns the parameter string of a map marker into dialog controls and back again, with a browser
 * preview beside them. EditMapPlugin drives it: LoadParams fills the controls, UpdatePreview draws
 * the first preview, and after OK GetParams builds the string that becomes the new marker. The
 * preview runs through the same GetParams, so it shows what would be stored. Styling is the one
 * part with state behind the controls: style_ holds the values per map feature while the tab shows
 * a single feature, so controls and style_ have to be synchronised before either is read.
 */
#include "plugins/gui/maps/map_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/help_action.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "platform/browser/browser_view.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/maps/geocoding.h"
#include "plugins/core/maps/map_markers.h"
#include "plugins/core/maps/map_service.h"
#include "plugins/core/maps/map_widget.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Fixed opening of the marker. It has no trailing separator because the text from GetParams begins
// with "&", and EditMapPlugin adds the closing "%".
constexpr const char* kMapTagHead = "%GOOGLEMAPS&type=PLUGIN&ImageName=googlemaps.gif";

// Reads the file from disk at each call: once for the language list and again for every preview
// that is generated.
std::string MapTemplateFileText() { return LoadTextFile(ProgramFolder() + "plugins/googlemaps.ini"); }

// The order of the items matters: for all these lists but the border style, GetParams stores the
// index and not the text, so reordering or inserting items changes the meaning of markers already
// saved.
QComboBox* MapList(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

// The range has to be set before the value, since a slider clamps its value to the range it has at
// that moment (0 to 99 by default).
QSlider* MapTrack(QWidget* parent, const char* name, int low, int high, int value) {
  auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
  slider->setRange(low, high);
  slider->setValue(value);
  return slider;
}

// LoadParams reads these words back through ParseBoolExpr.
std::string MapFlag(const QCheckBox* box) { return box->isChecked() ? "TRUE" : "FALSE"; }

// A text kept in the page's encoding, escaped.
std::string MapStored(const std::string& text, int charset) {
  // Encoding comes first, so the escapes stand for the bytes of the page's charset. MapLoaded
  // undoes the two steps in the opposite order.
  return EscapeNonWordChars(EncodePageText(text, charset), "%");
}

// Counterpart of MapStored: the parameter is decoded first, and only then are its bytes converted
// from the page's charset.
std::string MapLoaded(const std::string& params, const char* key, int charset) {
  return DecodePageText(DecodedMapParam(params, key), charset);
}

// Line breaks are stored as <br>, so "a<br>b" shows as two lines. A <br> typed by hand also comes
// back as a line break after a reload.
QString MapLines(const std::string& text) { return Q(ReplaceAll(ReplaceAll(text, "<br>", "\n"), "\r\n", "\n")); }

// The edit control separates lines with a bare "\n"; the callers here work with "\r\n".
std::string MapCrLf(const QPlainTextEdit* memo) { return ReplaceAll(memo->toPlainText().toStdString(), "\n", "\r\n"); }

}  // namespace

// The three tabs are built before the width is measured, because minimumSizeHint depends on the
// rows they contain. No preview is drawn here; that is left to the caller once parameters are
// loaded.
Tfrm_GoogleMaps::Tfrm_GoogleMaps(int charset, QWidget* parent) : TfrmDefaultDialog(parent), charset_(charset) {
  setObjectName("frm_GoogleMaps");
  setWindowTitle("Google Maps");
  setPositionRule(Position::ScreenCenter);
  auto* row = new QHBoxLayout(panelMain);
  tabs = Named(new QTabWidget(panelMain), "tabs");
  BuildClientTab();
  BuildAdvancedTab();
  BuildStylingTab();
  // As wide as the widest tab's rows need at the present font, the preview takes the rest.
  tabs->setFixedWidth(std::max({320, fontMetrics().averageCharWidth() * 48, tabs->minimumSizeHint().width()}));
  row->addWidget(tabs);

  auto* column = new QVBoxLayout;
  // Presets are taken without the key, so a shared layout does not carry it. Loading one therefore
  // fills the key field from the web settings, the default LoadParams uses for a missing key.
  presets = new PresetBar(
      "googlemaps.ini", [this] { return GetParams(true); },
      [this](const std::string& params) {
        LoadParams(params);
        // Filling the controls from code triggers none of the preview connections, so the preview
        // has to be requested explicitly.
        UpdatePreview();
      },
      panelMain);
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "Button2");
  auto* bar = new QHBoxLayout;
  bar->addWidget(presets, 1);
  bar->addWidget(btn_refresh);
  column->addLayout(bar);
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 20);
  column->addWidget(chrome, 1);
  row->addLayout(column, 1);
  // The preferred size gives way to the layout's minimum, which grows with the font.
  resize(QSize(1000, 640).expandedTo(minimumSizeHint()));
  AddHelpAction(this, 1362140087LL);

  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_GoogleMaps::UpdatePreview);
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    // A missing key only brings up a notice; the dialog is accepted either way.
    if (Trim(S(ed_key)).empty())
      ShowMessage(
          "Without a Google Maps key the page shows the map of the place only: markers, overlays, styles and "
          "directions need a key.",
          kIconInformation);
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Removes the temporary preview page. The error_code overload keeps a failed removal from throwing
// out of the destructor, and a file that was never written is not an error.
Tfrm_GoogleMaps::~Tfrm_GoogleMaps() {
  std::error_code ignored;
  if (!PreviewFile().empty()) std::filesystem::remove(PreviewFile(), ignored);
}

void Tfrm_GoogleMaps::BuildClientTab() {
  auto* page = new QWidget(tabs);
  auto* form = new QFormLayout(page);
  ed_key = Named(new QLineEdit(page), "ed_key");
  btn_getkey = Named(new QPushButton("Sign Up for the Google Maps", page), "btn_getkey");
  ed_address = Named(new QLineEdit(page), "ed_address");
  ed_geokey = Named(new QLineEdit(page), "ed_geokey");
  btn_getkeyfromaddr = Named(new QPushButton("Get GeoKey From Address", page), "btn_getkeyfromaddr");
  ed_infotextw = Named(new QPlainTextEdit(page), "ed_infotextw");
  ed_infotextw->setMaximumHeight(fontMetrics().height() * 4);
  cmb_info_type =
      MapList(page, "cmb_info_type",
              {"without marker (always open)", "with marker (user click on marker to display info)", "none"});
  ed_markercaption = Named(new QLineEdit(page), "ed_markercaption");
  ed_mapHeight = Named(new QLineEdit("400", page), "ed_mapHeight");
  ed_mapWidth = Named(new QLineEdit("550", page), "ed_mapWidth");
  ud_zoom = Named(new QSpinBox(page), "ud_zoom");
  // The spin box clamps what LoadParams gives it, so a stored zoom of 40 becomes 25.
  ud_zoom->setRange(1, 25);
  ud_zoom->setValue(14);
  ed_mapid = Named(new QLineEdit("map", page), "ed_mapid");
  ed_gm_BorderSize = Named(new QLineEdit(page), "ed_gm_BorderSize");
  chb_BorderStyle = MapList(page, "chb_BorderStyle", {"raised", "lowered", "solid", "dashed", "dotted"});
  // Index 2 is "solid", the same fallback LoadParams uses for a missing or unknown border style.
  chb_BorderStyle->setCurrentIndex(2);
  ed_mapBorderColor = Named(new QLineEdit("none", page), "ed_mapBorderColor");
  // Room for six hex digits without "#", which GetParams adds itself; the word "none" fits too.
  ed_mapBorderColor->setMaxLength(6);
  btn_BorderColor = Named(new QPushButton("...", page), "btn_BorderColor");
  chb_mapScale = Named(new QCheckBox("Add Scale Control", page), "chb_mapScale");
  chb_overview = Named(new QCheckBox("Use Overview Control", page), "chb_overview");
  // Hidden, yet still loaded and written as "oview", so a value in an existing marker survives
  // editing.
  chb_overview->hide();
  cmb_defaultMT = MapList(page, "cmb_defaultMT", {"Normal", "Satelite", "Hybrid", "Terrain"});
  cmb_navigation_controls = MapList(page, "cmb_navigation_controls", {"default", "small", "none"});
  cmb_maptype = MapList(page, "cmb_maptype", {"default", "dropdown menu", "none"});
  chb_route = Named(new QCheckBox("Directions ", page), "chb_route");
  ed_directionscaption = Named(new QLineEdit(page), "ed_directionscaption");
  cmb_sensing = Named(new QComboBox(page), "cmb_sensing");
  // Each line has the form "code|Caption". The part after the bar is shown in lower case, while
  // the whole line is kept as item data, which is what "lang" stores: "|Auto" shows as "auto" and
  // is saved as "|Auto".
  for (const QString& line : Q(GetTextSection(MapTemplateFileText(), "LANGUAGES", true)).split('\n')) {
    const QString entry = line.trimmed();
    if (!entry.isEmpty()) cmb_sensing->addItem(entry.section('|', 1).toLower(), entry);
  }
  // Keeps the list from being empty when the section gives no entries, with the same value
  // LoadParams takes as its default language.
  if (cmb_sensing->count() == 0) cmb_sensing->addItem("auto", "|Auto");
  chb_scrollwheel = Named(new QCheckBox("Scrollwheel", page), "chb_scrollwheel");
  chb_scrollwheel->setToolTip("If Off, disables scrollwheel zooming on the map");
  chb_scrollwheel->setChecked(true);

  form->addRow("Google Maps Key", ed_key);
  form->addRow("", btn_getkey);
  form->addRow("Address", ed_address);
  form->addRow("GeoKey", ed_geokey);
  form->addRow("", btn_getkeyfromaddr);
  form->addRow("Info window text", ed_infotextw);
  form->addRow("Info window", cmb_info_type);
  form->addRow("Marker Caption", ed_markercaption);
  form->addRow("Height", ed_mapHeight);
  form->addRow("Width", ed_mapWidth);
  form->addRow("Zoom", ud_zoom);
  form->addRow("Map Id", ed_mapid);
  auto* border = new QHBoxLayout;
  border->addWidget(ed_gm_BorderSize);
  border->addWidget(chb_BorderStyle);
  border->addWidget(ed_mapBorderColor);
  border->addWidget(btn_BorderColor);
  form->addRow("Border", border);
  form->addRow("", chb_mapScale);
  form->addRow("", chb_overview);
  form->addRow("Map Type", cmb_defaultMT);
  form->addRow("Navigation", cmb_navigation_controls);
  form->addRow("Map Type Control", cmb_maptype);
  form->addRow("", chb_route);
  form->addRow("Direction Button Caption", ed_directionscaption);
  form->addRow("Language", cmb_sensing);
  form->addRow("", chb_scrollwheel);
  tabs->addTab(page, "CLIENT SETTINGS");

  connect(btn_getkey, &QPushButton::clicked, this, [] { urlOpener().OpenUrl(mapService().keySignUp); });
  // Looks the address up even if a GeoKey is already there. UpdatePreview does so only for an
  // empty GeoKey, so after a change of address this button is what replaces the old coordinates.
  connect(btn_getkeyfromaddr, &QPushButton::clicked, this, [this] {
    ed_geokey->setText(Q(GeocodeAddress(S(ed_address))));
    UpdatePreview();
  });
  connect(btn_BorderColor, &QPushButton::clicked, this, [this] {
    // PickColor needs a variable for the opacity; nothing reads it afterwards, as the border
    // stores only a colour.
    int opacity = -1;
    SetColorEdit(ed_mapBorderColor, PickColor(ed_mapBorderColor, clNone, opacity), true);
    UpdatePreview();
  });
  // The activated signal comes from a user's choice and not from setCurrentIndex, so LoadParams
  // can set all the lists without starting a preview for each.
  for (QComboBox* list : {cmb_info_type, cmb_maptype, cmb_defaultMT, cmb_navigation_controls, chb_BorderStyle})
    connect(list, &QComboBox::activated, this, &Tfrm_GoogleMaps::UpdatePreview);
  // For the same reason clicked is used and not toggled, which setChecked would also emit.
  for (QCheckBox* box : {chb_mapScale, chb_route, chb_scrollwheel, chb_overview})
    connect(box, &QCheckBox::clicked, this, &Tfrm_GoogleMaps::UpdatePreview);
}

void Tfrm_GoogleMaps::BuildAdvancedTab() {
  auto* page = new QWidget(tabs);
  auto* form = new QFormLayout(page);
  memo_customscripts = Named(new QPlainTextEdit(page), "memo_customscripts");
  btn_documentation = Named(new QPushButton("Documentation", page), "Label16");
  btn_documentation->setFlat(true);
  ed_markerGeokey = Named(new QLineEdit(page), "ed_markerGeokey");
  ed_markeradress = Named(new QLineEdit(page), "ed_markeradress");
  ed_marker_caption = Named(new QLineEdit(page), "ed_marker_caption");
  ed_infotextw_addm = Named(new QPlainTextEdit(page), "ed_infotextw_addm");
  ed_infotextw_addm->setMaximumHeight(fontMetrics().height() * 4);
  btn_addmarker = Named(new QPushButton("Add Marker", page), "btn_addmarker");
  form->addRow("Custom Overlays", memo_customscripts);
  form->addRow("", btn_documentation);
  form->addRow("Marker Geokey(leav empty, to use address)", ed_markerGeokey);
  form->addRow("Address", ed_markeradress);
  form->addRow("Marker Caption", ed_marker_caption);
  form->addRow("Info window text", ed_infotextw_addm);
  form->addRow("", btn_addmarker);
  tabs->addTab(page, "ADVANCED");
  connect(btn_documentation, &QPushButton::clicked, this, [] { urlOpener().OpenUrl(mapService().documentation); });
  // The marker fields on this tab are only input for AddMarker. GetParams does not store them;
  // what lasts is the script added to memo_customscripts.
  connect(btn_addmarker, &QPushButton::clicked, this, [this] { AddMarker(); });
}

void Tfrm_GoogleMaps::BuildStylingTab() {
  auto* page = new QWidget(tabs);
  auto* form = new QFormLayout(page);
  cmb_feature = Named(new QComboBox(page), "cmb_feature");
  for (const char* feature : MapStyle::kFeatures) {
    // Only the caption gets a capital letter; the item data keeps the exact name, which
    // SelectFeature and findData work with. Indexing the first character needs every name to be
    // non-empty.
    QString caption = feature;
    caption[0] = caption[0].toUpper();
    cmb_feature->addItem(caption, QString(feature));
  }
  chb_styleSimplified = Named(new QCheckBox("Simplified", page), "chb_styleSimplified");
  chb_styleInvert = Named(new QCheckBox("Invert lightness", page), "chb_styleInvert");
  ed_styleHue = Named(new QLineEdit("none", page), "ed_styleHue");
  ed_styleColor = Named(new QLineEdit("none", page), "ed_styleColor");
  btn_hue = Named(new QPushButton("...", page), "btn_hue");
  btn_styleColor = Named(new QPushButton("...", page), "btn_styleColor");
  ud_styleSaturation = MapTrack(page, "ud_styleSaturation", -100, 100, 1);
  ud_styleLightness = MapTrack(page, "ud_styleLightness", -100, 100, 1);
  // Gamma in hundredths, as a slider holds integers: 0 to 200 stands for 0.0 to 2.0, and 100 is a
  // gamma of 1.0.
  ud_styleGamma = MapTrack(page, "ud_styleGamma", 0, 200, 100);
  btn_resetStyle = Named(new QPushButton("Reset", page), "AdvGlowButton1");
  form->addRow("Feature", cmb_feature);
  form->addRow("", chb_styleSimplified);
  form->addRow("", chb_styleInvert);
  for (auto [caption, box, button] :
       {std::tuple{"Hue", ed_styleHue, btn_hue}, std::tuple{"Color", ed_styleColor, btn_styleColor}}) {
    auto* line = new QHBoxLayout;
    line->addWidget(box);
    line->addWidget(button);
    form->addRow(caption, line);
  }
  form->addRow("Saturation", ud_styleSaturation);
  form->addRow("Lightness", ud_styleLightness);
  form->addRow("Gamma", ud_styleGamma);
  form->addRow("", btn_resetStyle);
  tabs->addTab(page, "STYLING");

  // Every change is stored into the feature being edited first, so switching features loses nothing.
  connect(cmb_feature, &QComboBox::activated, this, [this] {
    // Selecting brings the feature's values into style_, and ShowStyleFeature then copies them to
    // the controls. The order matters, because the next StoreStyleControls files whatever the
    // controls show under the selected feature.
    style_.SelectFeature(cmb_feature->currentData().toString().toStdString());
    ShowStyleFeature();
  });
  // UpdatePreview also stores the controls by way of GetParams, but it returns earlier when there
  // is no preview file, so the change is stored here first.
  const auto storeAndShow = [this] {
    StoreStyleControls();
    UpdatePreview();
  };
  for (QCheckBox* box : {chb_styleSimplified, chb_styleInvert}) connect(box, &QCheckBox::clicked, this, storeAndShow);
  // Waiting for the release gives one preview per drag and not one for each step of the slider.
  for (QSlider* slider : {ud_styleSaturation, ud_styleLightness, ud_styleGamma})
    connect(slider, &QSlider::sliderReleased, this, storeAndShow);
  // The handlers outlive this function, so the edit pointer and storeAndShow are captured by
  // value.
  for (auto [button, box] : {std::pair{btn_hue, ed_styleHue}, std::pair{btn_styleColor, ed_styleColor}})
    connect(button, &QPushButton::clicked, this, [this, box, storeAndShow] {
      int opacity = -1;
      SetColorEdit(box, PickColor(box, clNone, opacity), true);
      storeAndShow();
    });
  connect(btn_resetStyle, &QPushButton::clicked, this, [this] {
    // The controls must be refreshed before the preview: GetParams writes them back into style_,
    // so sliders still in their old positions would undo the reset.
    style_.Clear();
    style_.SelectFeature(style_.currentFeature);
    ShowStyleFeature();
    UpdatePreview();
  });
}

// Copies the controls into the working fields of style_, then StoreFeature files them under the
// current feature. Correct only while the controls show that feature.
void Tfrm_GoogleMaps::StoreStyleControls() {
  style_.simplified = chb_styleSimplified->isChecked();
  style_.invertLightness = chb_styleInvert->isChecked();
  style_.hue = GetColorEditValue(ed_styleHue).toStdString();
  style_.color = GetColorEditValue(ed_styleColor).toStdString();
  style_.saturation = ud_styleSaturation->value();
  style_.lightness = ud_styleLightness->value();
  // The division is by 100.0 to keep the fraction: 150 gives 1.5.
  style_.gamma = ud_styleGamma->value() / 100.0;
  style_.StoreFeature();
}

// Reverse of StoreStyleControls. It sets values from code only, so none of the connected handlers
// run and no preview starts.
void Tfrm_GoogleMaps::ShowStyleFeature() {
  chb_styleSimplified->setChecked(style_.simplified);
  chb_styleInvert->setChecked(style_.invertLightness);
  // An empty hue or colour means not set and is shown as clNone, not as black.
  SetColorEdit(ed_styleHue, style_.hue.empty() ? clNone : HtmlToColor(style_.hue), true);
  SetColorEdit(ed_styleColor, style_.color.empty() ? clNone : HtmlToColor(style_.color), true);
  ud_styleSaturation->setValue(style_.saturation);
  ud_styleLightness->setValue(style_.lightness);
  // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point, and a plain cast
  // would give 28.
  ud_styleGamma->setValue(static_cast<int>(std::lround(style_.gamma * 100)));
  const int index = cmb_feature->findData(Q(style_.currentFeature));
  if (index >= 0) cmb_feature->setCurrentIndex(index);
}

// Fills every stored control; a missing key takes the default given here, so an empty string
// yields a new map's settings. It does not refresh the preview, which is up to the caller.
void Tfrm_GoogleMaps::LoadParams(const std::string& params) {
  const TWebIni* settings = WebIni();
  // The key from the web settings is the default, so a user enters it once. WebIni may return
  // null, and then the default is empty.
  ed_key->setText(Q(MapParam(params, "key", settings ? settings->GOOGLEMAPSKEY.c_str() : "")));
  ed_address->setText(Q(DecodedMapParam(params, "address")));
  ed_geokey->setText(Q(MapParam(params, "geo")));
  ed_mapHeight->setText(Q(MapParam(params, "mapheight", "400")));
  ed_mapWidth->setText(Q(MapParam(params, "mapwidth", "550")));
  ud_zoom->setValue(ParseInt(MapParam(params, "zoom", "14"), 14));
  // Clamped to the three items of the list, so a stored 7 selects the last one and a negative
  // number the first. The other index lists are treated the same way, each with its own upper
  // bound.
  cmb_info_type->setCurrentIndex(std::clamp(ParseInt(MapParam(params, "fotype", "0"), 0), 0, 2));
  ed_infotextw->setPlainText(MapLines(MapLoaded(params, "info", charset_)));
  ed_markercaption->setText(Q(MapLoaded(params, "info_cap", charset_)));
  ed_directionscaption->setText(Q(MapLoaded(params, "dir_cap", charset_)));
  ed_mapid->setText(Q(MapParam(params, "id", "map")));
  memo_customscripts->setPlainText(Q(MapLoaded(params, "cusscript", charset_)));
  cmb_navigation_controls->setCurrentIndex(std::clamp(ParseInt(MapParam(params, "navc", "0"), 0), 0, 2));
  const int language = cmb_sensing->findData(Q(MapParam(params, "lang", "|Auto")));
  // findData gives -1 for a language that is no longer listed; max turns that into the first
  // entry.
  cmb_sensing->setCurrentIndex(std::max(language, 0));
  chb_mapScale->setChecked(ParseBoolExpr(MapParam(params, "scale", "false")));
  chb_route->setChecked(ParseBoolExpr(MapParam(params, "route", "false")));
  // On by default, unlike the other check boxes, so a marker without this key keeps zooming by
  // wheel.
  chb_scrollwheel->setChecked(ParseBoolExpr(MapParam(params, "scrollwheel", "1")));
  cmb_maptype->setCurrentIndex(std::clamp(ParseInt(MapParam(params, "maptype", "0"), 0), 0, 2));
  cmb_defaultMT->setCurrentIndex(std::clamp(ParseInt(MapParam(params, "defmt", "0"), 0), 0, 3));
  chb_overview->setChecked(ParseBoolExpr(MapParam(params, "oview", "false")));
  // The border declaration "border: Npx style #colour;".
  const std::string border = ExtractBetween(MapParam(params, "style"), "border:", ";");
  // With "border: 2px solid #ff0000;" the parts are "2px", "solid" and "#ff0000". "border: 2px;"
  // has a size only and gets solid without a colour, and a missing style leaves the size field
  // empty.
  const QStringList parts = Q(Trim(border)).split(' ', Qt::SkipEmptyParts);
  ed_gm_BorderSize->setText(parts.isEmpty() ? QString() : Q(StripPx(parts[0].toStdString())));
  const int borderStyle = parts.size() > 1 ? chb_BorderStyle->findText(parts[1]) : -1;
  chb_BorderStyle->setCurrentIndex(borderStyle >= 0 ? borderStyle : 2);
  SetColorEdit(ed_mapBorderColor, parts.size() > 2 ? HtmlToColor(parts[2].toStdString()) : clNone, true);
  // The whole style text is replaced before a feature is selected, and the controls follow last,
  // so they show the values of the newly loaded text.
  style_.SetText(MapParam(params, "customStyle"));
  style_.SelectFeature("all");
  ShowStyleFeature();
}

// Builds "&key=value" pairs with a closing "&". It is not const, since it stores the styling
// controls into style_. With noKey the key is left out, as presets need.
std::string Tfrm_GoogleMaps::GetParams(bool noKey) {
  std::string p;
  const auto add = [&p](const char* key, const std::string& value) { p += std::string("&") + key + "=" + value; };
  if (!noKey) add("key", Trim(S(ed_key)));
  // Free text is escaped so that an "&", "=" or "%" in it cannot break up the parameter string or
  // the marker around it.
  add("address", EscapeNonWordChars(S(ed_address), "%"));
  add("geo", Trim(S(ed_geokey)));
  add("mapheight", S(ed_mapHeight));
  add("mapwidth", S(ed_mapWidth));
  add("zoom", std::to_string(ud_zoom->value()));
  add("converted", "true");
  add("fotype", std::to_string(cmb_info_type->currentIndex()));
  // The line breaks become <br> before escaping, and MapLines turns them back on loading.
  add("info", MapStored(ReplaceAll(MapCrLf(ed_infotextw), "\r\n", "<br>"), charset_));
  add("info_cap", MapStored(S(ed_markercaption), charset_));
  add("dir_cap", MapStored(S(ed_directionscaption), charset_));
  add("id", S(ed_mapid));
  // Line breaks in the script are removed, not replaced: "a;" and "b;" on two lines are stored as
  // "a;b;" and come back as one line.
  add("cusscript", MapStored(ReplaceAll(MapCrLf(memo_customscripts), "\r\n", ""), charset_));
  add("navc", std::to_string(cmb_navigation_controls->currentIndex()));
  add("lang", cmb_sensing->currentData().toString().toStdString());
  add("scale", MapFlag(chb_mapScale));
  add("route", MapFlag(chb_route));
  add("scrollwheel", MapFlag(chb_scrollwheel));
  add("maptype", std::to_string(cmb_maptype->currentIndex()));
  add("defmt", std::to_string(cmb_defaultMT->currentIndex()));
  add("oview", MapFlag(chb_overview));
  // LoadParams parses this declaration again, so both have to agree on its form. Size "2" or "2px"
  // with a colour gives "border: 2px solid #ff0000;", and without a colour "border: 2px;", which
  // drops the line style. An empty size writes no style key at all, and "0" writes an empty one.
  const std::string size = StripPx(Trim(S(ed_gm_BorderSize)));
  if (!size.empty()) {
    const std::string color = GetColorEditValue(ed_mapBorderColor).toStdString();
    std::string border;
    if (size != "0")
      border = color.empty() ? "border: " + size + "px;"
                             : "border: " + size + "px " + S(chb_BorderStyle) + " #" + color + ";";
    add("style", border);
  }
  // Must come before GetText, or a styling value not yet stored would be missing from the result.
  StoreStyleControls();
  add("customStyle", style_.GetText());
  return p + "&";
}

// Gives an empty path when there are no web settings; the destructor and UpdatePreview both take
// that as having no preview.
std::string Tfrm_GoogleMaps::PreviewFile() const {
  const TWebIni* settings = WebIni();
  return settings ? settings->ProjectFolder() + "web/documents/temp_maps.html" : "";
}

void Tfrm_GoogleMaps::UpdatePreview() {
  // A map needs some place to show. The example goes into the address field itself, so it is
  // stored with the map if the user leaves it there.
  if (Trim(S(ed_geokey)).empty() && Trim(S(ed_address)).empty()) ed_address->setText("New York");
  const std::string file = PreviewFile();
  if (file.empty()) return;
  // The map service is asked only by a user who has a key for it.
  const bool keyed = !Trim(S(ed_key)).empty();
  // Done before GetParams, so the parameters already contain the coordinates. A result kept in the
  // field also saves another lookup at the next refresh.
  if (keyed && Trim(S(ed_geokey)).empty()) ed_geokey->setText(Q(GeocodeAddress(S(ed_address))));
  const std::string params = GetParams(false);
  MapOutput out = GenerateMapPlugin(params, MapTemplateFileText(), charset_, false);
  if (!keyed) out.html = "<p>The map preview needs a Google Maps key.</p>";
  std::string page = DialogChromeBlock("googlemaps.ini");
  page = ReplaceAllNoCase(page, "%SCRIPT%", out.script);
  page = ReplaceAll(page, "%PAGEBG%", DialogPageBackgroundCss());
  page = ReplaceAll(page, "%CHARSET%", GetCharsetName(charset_));
  // The map's HTML goes in after the charset and background, so text in it that looks like one of
  // those placeholders is left alone.
  page = ReplaceAllNoCase(page, "%HTML%", out.html);
  // Only the tags are removed; what stands between them stays in the page.
  for (const char* tag : {"<multi>", "</multi>", "<header>", "</header>"}) page = ReplaceAll(page, tag, "");
  try {
    // Creating the folder and saving are in one try block, because a failure of either leaves no
    // current page to show.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SaveTextFile(file, page);
  } catch (const std::exception&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  chrome->Navigate(file, true);
}

// Takes the position from the marker's own geokey, then from its address, then from the map's
// GeoKey, and appends a marker script to the custom overlays. It returns true only if a script was
// added.
bool Tfrm_GoogleMaps::AddMarker() {
  std::string position = Trim(S(ed_markerGeokey));
  // A malformed geokey ends the attempt with a message and does not fall through to the address,
  // so a typing error cannot put the marker somewhere else unnoticed.
  if (!position.empty() && !IsValidGeoKey(position)) {
    ShowMessage("Wrong Geokey: \"" + position + "\". Use format : \"-25.363882,131.044922\"", kIconWarning);
    return false;
  }
  if (position.empty() && !Trim(S(ed_markeradress)).empty()) {
    position = GeocodeAddress(S(ed_markeradress));
    // A lone "," is a coordinate pair with both halves empty. It counts as no result, so the map's
    // GeoKey gets its turn.
    if (position == ",") position.clear();
  }
  if (position.empty()) {
    position = Trim(S(ed_geokey));
    if (!position.empty() && !IsValidGeoKey(position)) {
      ShowMessage("Wrong Geokey: \"" + position + "\". Use format : \"-25.363882,131.044922\"", kIconWarning);
      return false;
    }
  }
  if (position.empty()) {
    ShowMessage("please define geokey for marker!", kIconWarning);
    return false;
  }
  const std::string overlays = memo_customscripts->toPlainText().toStdString();
  std::string mapId = S(ed_mapid);
  // NextMarkerId is given the scripts already present, so this call has to come before the new one
  // is appended. An empty map id falls back to "map", the default LoadParams uses as well.
  const std::string script = MarkerScript(NextMarkerId(overlays), position, mapId.empty() ? "map" : mapId,
                                          S(ed_marker_caption), MapCrLf(ed_infotextw_addm));
  // The new script starts on its own line after the existing ones; with no overlays there is no
  // leading blank line.
  memo_customscripts->setPlainText(Q(overlays.empty() ? script : overlays + "\n" + script));
  UpdatePreview();
  return true;
}

// Runs the dialog modally. Anything but OK returns the received parameters unchanged; OK returns a
// complete marker, "%GOOGLEMAPS…&key=…&" followed by the closing "%".
std::string EditMapPlugin(const PluginEditorCall& call) {
  Tfrm_GoogleMaps dialog(call.charset);
  dialog.LoadParams(call.params);
  dialog.UpdatePreview();
  if (dialog.exec() != QDialog::Accepted) return call.params;
  const std::string params = dialog.GetParams(false);
  if (TWebIni* settings = WebIni()) {
    // The accepted key is kept in the web settings, where LoadParams finds it as the default for
    // the next map. Without web settings the marker is still returned.
    settings->GOOGLEMAPSKEY = MapParam(params, "key");
    settings->TrySaveSettings();
  }
  return std::string(kMapTagHead) + params + "%";
}

}  // namespace vlm
