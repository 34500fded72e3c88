/*
 * Edits the settings of an ad unit and previews the result. The settings travel as one marker
 * text: LoadSettings spreads it over the controls and SaveSettings builds it again, for the
 * preview, the presets and the final result. The templates text supplies the ad types and, under
 * each type's name, its formats, so the format list has to be refilled whenever the type changes.
 */
#include "plugins/gui/embeds/ad_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/embeds/ad_widget.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/embeds/embed_controls.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The opening of the marker. SaveSettings appends the tagged values and the closing "%".
constexpr const char* kAdHead = "%ADSENSE&type=PLUGIN&";

// Reads one section of the templates as a list, trimmed and without blank lines, so that an empty
// line does not become an empty choice.
std::vector<std::string> SectionLines(const std::string& templates, const std::string& name) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(GetTextSectionCS(templates, name, true)))
    if (!Trim(line).empty()) lines.push_back(Trim(line));
  return lines;
}

void SetColourText(QLineEdit* box, const std::string& hex) { SetColorEdit(box, HtmlToColor(hex), true); }

}  // namespace

Tfrm_adsense::Tfrm_adsense(const std::string& templates, const std::string& previewFile, QWidget* parent)
    : TfrmDefaultDialog(parent), templates_(templates) {
  setObjectName("frm_adsense");
  setWindowTitle("AdSense");
  QWidget* p = panelMain;
  auto* client = new QGroupBox("CLIENT SETTINGS", p);
  ed_clientid = Named(new QLineEdit(client), "ed_clientid");
  lbl_getid = LinkLabel("Click here to get your own ADSENSE ID ", kAdSignUpUrl, "lbl_getid", client);
  ed_channel = Named(new QLineEdit(client), "ed_channel");
  ed_slot = Named(new QLineEdit(client), "ed_slot");
  auto* clientForm = new QFormLayout(client);
  clientForm->addRow("GOOGLE ADSENSE Client Id ", ed_clientid);
  clientForm->addRow("", lbl_getid);
  clientForm->addRow("Channel", ed_channel);
  clientForm->addRow("Unit Name (Slot ID)", ed_slot);

  auto* format = new QGroupBox("FORMAT", p);
  cmb_type = Named(new QComboBox(format), "cmb_type");
  // A type's text is also the name of the section that lists its formats, so it must be shown
  // unchanged.
  for (const std::string& type : SectionLines(templates, "TYPE")) cmb_type->addItem(Q(type));
  cmb_format = Named(new QComboBox(format), "cmb_format");
  auto* formatForm = new QFormLayout(format);
  formatForm->addRow("Type", cmb_type);
  formatForm->addRow("Format", cmb_format);

  auto* colours = new QGroupBox("COLOR SETTINGS", p);
  auto* colourForm = new QFormLayout(colours);
  ed_border = ColourRow(colourForm, "Border", "ed_border", "btn_border");
  ed_bg = ColourRow(colourForm, "Background", "ed_bg", "btn_bg");
  ed_link = ColourRow(colourForm, "Link", "ed_link", "btn_link");
  ed_url = ColourRow(colourForm, "Url", "ed_url", "btn_url");
  ed_text = ColourRow(colourForm, "Text", "ed_text", "btn_text");
  cmb_corners = FixedChoices(colours, "cmb_corners",
                             {"DEFAULT", "SQUARE_CORNERS", "SLIGHTLY_ROUNDED_CORNERS", "VERY_ROUNDED_CORNERS"});
  colourForm->addRow("CornerStyles", cmb_corners);

  preview = Named(new WidgetPreview(previewFile, p), "preview");
  // Presets are saved and loaded in preset mode, which leaves out the client id. A preset can so
  // be used without replacing the id in the box.
  presets = new PresetBar(
      "googleadsense.ini", [this] { return SaveSettings(true); },
      [this](const std::string& text) {
        LoadSettings(text, true);
        RefreshPreview();
      },
      p);
  btn_refresh = Named(new QPushButton("Refresh", p), "btn_refresh");

  LayOutSettingsAndPreview(p, {client, format, colours}, {presets, btn_refresh}, preview);
  resize(QSize(900, 580).expandedTo(minimumSizeHint()));

  // The formats of the old type do not fit the new one, so the list is refilled and its first
  // entry chosen before the preview reads it.
  connect(cmb_type, &QComboBox::activated, this, [this] {
    FillFormats();
    if (cmb_format->count() > 0) cmb_format->setCurrentIndex(0);
    RefreshPreview();
  });
  connect(cmb_format, &QComboBox::activated, this, &Tfrm_adsense::RefreshPreview);
  connect(cmb_corners, &QComboBox::activated, this, &Tfrm_adsense::RefreshPreview);
  // The textChanged signal also fires when LoadSettings fills the boxes, so the red marking and
  // the OK button follow loaded values as well as typed ones.
  connect(ed_clientid, &QLineEdit::textChanged, this, &Tfrm_adsense::ValidateClientId);
  connect(ed_slot, &QLineEdit::textChanged, this, &Tfrm_adsense::ValidateClientId);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_adsense::RefreshPreview);
  // The client id is also kept in the site's settings, where LoadSettings finds it as the start
  // value for the next new ad.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (TWebIni* web = WebIni()) web->GOOGLEADSENSE = S(ed_clientid);
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Fills the controls with start values, so the dialog is usable before a caller loads settings
  // of its own.
  LoadSettings("", false);
}

// Adds one row with a colour box and its button and returns the box for the caller to keep. The
// button's picked colour goes into the box and refreshes the preview; the opacity variable is
// there for PickColor alone.
QLineEdit* Tfrm_adsense::ColourRow(QFormLayout* form, const char* caption, const char* name, const char* buttonName) {
  auto* box = Named(new QLineEdit(form->parentWidget()), name);
  auto* pick = Named(new QPushButton("Select Color", form->parentWidget()), buttonName);
  auto* line = new QHBoxLayout;
  line->addWidget(box, 1);
  line->addWidget(pick);
  form->addRow(caption, line);
  connect(pick, &QPushButton::clicked, this, [this, box] {
    int opacity = -1;
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
    RefreshPreview();
  });
  return box;
}

void Tfrm_adsense::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  RefreshPreview();
}

// Shows field 1 of each "|" separated line but keeps the whole line as the item's data, since that
// is what SaveSettings stores and LoadSettings searches for.
void Tfrm_adsense::FillFormats() {
  cmb_format->clear();
  for (const std::string& line : SectionLines(templates_, S(cmb_type)))
    cmb_format->addItem(Q(GetFieldBy(line, 1, '|')), Q(line));
}

// Empty settings mean a new ad: the id comes from the site's settings, or else from the sample id.
// In preset mode non-empty settings leave the id box alone, and otherwise the id is read from
// them. Missing colours fall back to black on white.
void Tfrm_adsense::LoadSettings(const std::string& settings, bool presetMode) {
  auto value = [&](const char* key, const char* fallback = "") { return ReadTagValue(settings, key, fallback, true); };
  if (settings.empty()) {
    const TWebIni* web = WebIni();
    const std::string own = web ? web->GOOGLEADSENSE : std::string();
    ed_clientid->setText(Q(own.empty() ? kSampleAdClientId : own));
  } else if (!presetMode) {
    ed_clientid->setText(Q(UrlDecode(value("CLIENTID"))));
  }
  ed_channel->setText(Q(UrlDecode(value("CHANNEL"))));
  ed_slot->setText(Q(UrlDecode(value("SLOT"))));
  // An unknown type falls back to the first one. The type must be set before FillFormats, which
  // reads it from the box.
  const int type = cmb_type->findText(Q(UrlDecode(value("ads_type"))));
  cmb_type->setCurrentIndex(type >= 0 ? type : 0);
  FillFormats();
  // A new ad takes the first format. For existing settings a format that is not in the list leaves
  // none chosen, as findData then gives -1.
  if (settings.empty())
    cmb_format->setCurrentIndex(cmb_format->count() > 0 ? 0 : -1);
  else
    cmb_format->setCurrentIndex(cmb_format->findData(Q(Trim(UrlDecode(value("ads_format"))))));
  SetColourText(ed_border, value("BORDER_COLOR", "000000"));
  SetColourText(ed_bg, value("BG_COLOR", "ffffff"));
  SetColourText(ed_link, value("LINK_COLOR", "000000"));
  SetColourText(ed_url, value("URL_COLOR", "000000"));
  SetColourText(ed_text, value("TEXT_COLOR", "000000"));
  // The corner style is stored as its position in the list, so 2 means SLIGHTLY_ROUNDED_CORNERS.
  // The order of the choices must therefore not change.
  cmb_corners->setCurrentIndex(ParseInt(value("CORNER_STYLES"), 0));
  ValidateClientId();
}

// Builds the marker text from the controls. The typed id, channel and slot are escaped so that
// characters with a meaning in the marker do not break it, and LoadSettings decodes them again.
std::string Tfrm_adsense::SaveSettings(bool presetMode) const {
  std::string text = kAdHead;
  if (!presetMode) text += MakeTagValue(EscapedMarkerValue(S(ed_clientid)), "CLIENTID");
  text += MakeTagValue(EscapedMarkerValue(S(ed_channel)), "CHANNEL");
  text += MakeTagValue(EscapedMarkerValue(S(ed_slot)), "SLOT");
  text += MakeTagValue(S(cmb_type), "ads_type");
  text += MakeTagValue(S(cmb_format->currentData().toString()), "ads_format");
  text += MakeTagValue(S(ed_border), "BORDER_COLOR");
  text += MakeTagValue(S(ed_bg), "BG_COLOR");
  text += MakeTagValue(std::to_string(cmb_corners->currentIndex()), "CORNER_STYLES");
  text += MakeTagValue(S(ed_link), "LINK_COLOR");
  text += MakeTagValue(S(ed_url), "URL_COLOR");
  text += MakeTagValue(S(ed_text), "TEXT_COLOR");
  return text + "%";
}

// Marks a wrong id or slot in red and allows OK only when both are right. An empty slot is
// accepted, an empty id depends on IsAdClientId. The normal text colour is taken from the
// application, because the box's own palette may still hold the red.
void Tfrm_adsense::ValidateClientId() {
  const bool idOk = IsAdClientId(S(ed_clientid));
  const std::string slot = S(ed_slot);
  const bool slotOk = slot.empty() || IsAdSlotId(slot);
  for (auto [box, ok] : {std::pair{ed_clientid, idOk}, std::pair{ed_slot, slotOk}}) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ok ? QApplication::palette().color(QPalette::Text) : QColor(Qt::red));
    box->setPalette(palette);
  }
  lbl_getid->setVisible(!idOk);
  btn_Ok->setEnabled(idOk && slotOk);
}

// The preview is made from the full marker, client id included, in the same form the dialog
// returns.
void Tfrm_adsense::RefreshPreview() {
  preview->Show(GenerateAdsensePlugin(SaveSettings(false), templates_), "Adsense preview", -1);
}

// Cancel gives back the caller's settings unchanged, so the caller can store the result either
// way.
std::string EditAdsensePlugin(const PluginEditorCall& call) {
  Tfrm_adsense dialog(LoadTextFile(AdTemplatesFile()), WidgetPreviewFile());
  dialog.LoadSettings(call.params, false);
  return dialog.exec() == QDialog::Accepted ? dialog.SaveSettings(false) : call.params;
}

}  // namespace vlm
