/*
 * Runs the editor for a YouTube video object and turns its controls into the object's tag.
 * EditYoutubePlugin fills the controls through LoadSettings, runs the dialog and takes the result
 * from ObjectTag. Options gathers the player settings for the tag, the preset text and the
 * preview, so they agree. The preview hands a freshly built tag to VideoPlayerHtml, which expands
 * it as a media link. Combo and text box signals used here answer to the user's input, not to
 * values set from code, so code that changes controls calls RefreshPreview itself.
 */
#include "plugins/gui/embeds/video_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/embeds/video_address.h"
#include "plugins/core/media/media_links.h"
#include "plugins/core/settings/tagged_settings.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/embeds/embed_controls.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The size choices: small, default, medium, large, and automatic.
constexpr std::pair<const char*, const char*> kSizes[] = {
    {"425", "344"}, {"560", "349"}, {"640", "390"}, {"853", "510"}, {"auto", "auto"}};

}  // namespace

// The tag travels as the href of an empty link because ExpandMediaLinks works on the links of a
// page. Only the program folder is filled in; the rest of the page record keeps its defaults.
std::string VideoPlayerHtml(const std::string& objectTag) {
  MediaLinkPage page;
  page.programFolder = ProgramFolder();
  return ExpandMediaLinks("<a href=\"" + objectTag + "\"></a>", page);
}

Tfrm_youtube::Tfrm_youtube(const std::string& previewFile, QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_youtube");
  setWindowTitle("You Tube");
  QWidget* p = panelMain;
  ed_url = Named(new QLineEdit(p), "ed_url");
  // A new video starts from the project's last address; LoadSettings replaces it when an existing
  // tag is opened. Without a project settings object the box stays empty.
  if (const TWebIni* web = WebIni()) ed_url->setText(Q(web->LAST_YOUTUBE));
  btn_apply = Named(new QPushButton("Apply", p), "btn_apply");
  auto* address = new QFormLayout;
  auto* addressRow = new QHBoxLayout;
  addressRow->addWidget(ed_url, 1);
  addressRow->addWidget(btn_apply);
  address->addRow("YouTube Url", addressRow);

  panel_settings = Named(new QWidget(p), "panel_settings");
  auto* settings = new QGroupBox("SETTINGS", panel_settings);
  ed_start = Named(new QLineEdit("0", settings), "ed_start");
  cmb_autohide = FixedChoices(settings, "cmb_autohide", {"Always Visible", "Slide-Out", "Hide After Start"});
  cmb_autohide->setCurrentIndex(2);
  cmb_theme = FixedChoices(settings, "cmb_theme", {"Dark", "Light"});
  cmb_color = FixedChoices(settings, "cmb_color", {"Red", "White"});
  // No colour is chosen at first. Options counts only index 1 as white, so index -1 gives the same
  // result as "Red", and a preset then stores an empty colour.
  cmb_color->setCurrentIndex(-1);
  chb_autoplay = Named(new QCheckBox("Autoplay", settings), "chb_autoplay");
  chb_loop = Named(new QCheckBox("Loop", settings), "chb_loop");
  chb_showinfo = Named(new QCheckBox("Show Info", settings), "chb_showinfo");
  chb_showinfo->setChecked(true);
  chb_rel = Named(new QCheckBox("Related Videos", settings), "chb_rel");
  chb_rel->setToolTip("Load related videos once playback of the initial video starts");
  chb_rel->setChecked(true);
  chb_logo = Named(new QCheckBox("You tube logo", settings), "chb_logo");
  chb_controls = Named(new QCheckBox("Show Controls", settings), "chb_controls");
  chb_playlist = Named(new QCheckBox("Show Playlist Controls", settings), "chb_playlist");
  auto* settingsForm = new QFormLayout(settings);
  settingsForm->addRow("Start Playing At (seconds)", ed_start);
  settingsForm->addRow("AutoHide (navigation)", cmb_autohide);
  settingsForm->addRow("Theme", cmb_theme);
  settingsForm->addRow("Progress color", cmb_color);
  for (QCheckBox* box : {chb_autoplay, chb_loop, chb_showinfo, chb_rel, chb_logo, chb_controls, chb_playlist})
    settingsForm->addRow("", box);
  auto* size = new QGroupBox("SIZE", panel_settings);
  ed_height = Named(new QLineEdit("344", size), "ed_height");
  ed_width = Named(new QLineEdit("425", size), "ed_width");
  // ChooseSize uses the index of these entries to look up kSizes, so both lists must keep the same
  // order and length.
  cmb_size = FixedChoices(size, "cmb_size", {"small", "default", "medium", "large", "auto"});
  auto* sizeForm = new QFormLayout(size);
  sizeForm->addRow("Height", ed_height);
  sizeForm->addRow("Width", ed_width);
  sizeForm->addRow("", cmb_size);
  group_tags = Named(new props::TtagsGroup(panel_settings), "group_tags");
  auto* settingsColumn = new QVBoxLayout(panel_settings);
  settingsColumn->setContentsMargins(0, 0, 0, 0);
  settingsColumn->addWidget(settings);
  settingsColumn->addWidget(size);
  settingsColumn->addWidget(group_tags);
  settingsColumn->addStretch(1);

  preview = Named(new WidgetPreview(previewFile, p), "preview");
  // The bar saves through the first function and loads through the second. Loading in preset mode
  // leaves the address box alone, so a preset can be tried on the current video.
  presets = new PresetBar(
      "youtube.ini", [this] { return GetPresetSettings(); },
      [this](const std::string& text) {
        LoadSettings(text, true);
        RefreshPreview();
      },
      p);
  btn_refresh = Named(new QPushButton("Refresh", p), "btn_refresh");
  btn_settings = Named(new QPushButton("Settings", p), "btn_settings");
  auto* bar = new QHBoxLayout;
  bar->addWidget(presets, 1);
  bar->addWidget(btn_refresh);
  bar->addWidget(btn_settings);
  auto* side = new QVBoxLayout;
  side->addLayout(address);
  side->addWidget(preview, 1);
  side->addLayout(bar);
  auto* row = new QHBoxLayout(p);
  row->addWidget(panel_settings);
  row->addLayout(side, 1);
  resize(QSize(900, 600).expandedTo(minimumSizeHint()));

  connect(btn_apply, &QPushButton::clicked, this, [this] {
    NormalizeUrlBox();
    RefreshPreview();
  });
  // The height follows the width while the user types. setText does not send textEdited, so
  // ChooseSize and LoadSettings can set a pair of sizes without the height being worked out again.
  // An empty answer leaves the height as it was.
  connect(ed_width, &QLineEdit::textEdited, this, [this](const QString& width) {
    const std::string height = HeightForWidth(S(width));
    if (!height.empty()) ed_height->setText(Q(height));
  });
  for (QComboBox* box : {cmb_autohide, cmb_theme, cmb_color})
    connect(box, &QComboBox::activated, this, &Tfrm_youtube::RefreshPreview);
  connect(cmb_size, &QComboBox::activated, this, &Tfrm_youtube::ChooseSize);
  // Only a user's click fills in the id; setChecked in LoadSettings does not send clicked. An id
  // already entered is kept.
  connect(chb_playlist, &QCheckBox::clicked, this, [this](bool on) {
    if (on && group_tags->TagId->text().isEmpty()) group_tags->TagId->setText("player");
  });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_youtube::RefreshPreview);
  connect(btn_settings, &QPushButton::clicked, this,
          [this] { panel_settings->setVisible(!panel_settings->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The settings panel starts hidden and btn_settings brings it up. The preview is drawn here
// because LoadSettings, called before the dialog runs, only fills the controls.
void Tfrm_youtube::FormShow() {
  TfrmDefaultDialog::FormShow();
  panel_settings->hide();
  presets->Reload();
  RefreshPreview();
}

// Choice 2, "medium", gives 640 by 390, and choice 4 writes "auto" in both boxes. An index outside
// the table, such as -1 for no selection, changes nothing.
void Tfrm_youtube::ChooseSize(int choice) {
  if (choice < 0 || choice >= static_cast<int>(std::size(kSizes))) return;
  ed_width->setText(kSizes[choice].first);
  ed_height->setText(kSizes[choice].second);
  RefreshPreview();
}

// The settings come from one of three sources: a preset's entries with a fallback for each key, an
// empty text for a new video, or the tag of an existing object. The controls are then filled from
// the one options record, whichever source was used.
void Tfrm_youtube::LoadSettings(const std::string& settings, bool presetMode) {
  VideoPlayerOptions o;
  // A new video keeps the sizes already in the boxes, 425 by 344 from the constructor; the other
  // two sources replace them.
  VideoObjectSize size{S(ed_width), S(ed_height)};
  if (presetMode) {
    auto flag = [&](const char* key, const char* fallback) {
      return ParseBoolExpr(ReadTagValue(settings, key, fallback));
    };
    o.autoplay = flag("autoplay", "FALSE");
    o.loop = flag("loop", "FALSE");
    o.playlistControls = flag("enablejsapi", "FALSE");
    o.showInfo = flag("info", "TRUE");
    o.related = flag("rel", "TRUE");
    o.autohide = ParseInt(ReadTagValue(settings, "autohide", "2"), 2);
    // The key holds the opposite of the check box: "modestbranding" TRUE clears the logo box, and
    // a missing key ticks it. GetPresetSettings turns it round again when saving.
    o.logo = !flag("modestbranding", "FALSE");
    o.lightTheme = SameTextAscii(ReadTagValue(settings, "theme"), "light");
    o.whiteProgress = SameTextAscii(ReadTagValue(settings, "color"), "white");
    o.controls = flag("controls", "1");
    o.start = ParseInt(ReadTagValue(settings, "startat", "0"), 0);
    o.tags = UrlDecode(ReadTagValue(settings, "tags"));
    size = {ReadTagValue(settings, "width", "425"), ReadTagValue(settings, "height", "344")};
    if (size.height == "399") size.height = "auto";
  } else if (settings.empty()) {
    o.controls = true;  // a new video shows its controls
  } else {
    o = ReadPlayerParams(settings);
    size = VideoSizeOf(settings);
    // The address is stored URL-encoded in the tag and shown decoded. ObjectTag later normalises
    // whatever the box holds.
    ed_url->setText(Q(UrlDecode(MarkerParam(settings, "src"))));
  }
  chb_autoplay->setChecked(o.autoplay);
  chb_loop->setChecked(o.loop);
  chb_playlist->setChecked(o.playlistControls);
  chb_showinfo->setChecked(o.showInfo);
  chb_rel->setChecked(o.related);
  chb_logo->setChecked(o.logo);
  chb_controls->setChecked(o.controls);
  cmb_theme->setCurrentIndex(o.lightTheme ? 1 : 0);
  if (o.whiteProgress) cmb_color->setCurrentIndex(1);
  cmb_autohide->setCurrentIndex(o.autohide);
  ed_start->setText(QString::number(o.start));
  ed_width->setText(Q(size.width));
  ed_height->setText(Q(size.height));
  group_tags->SetParams(o.tags);
}

// Reads the controls back into the record that LoadSettings fills them from; a player option added
// to one must be added to the other. A start time that is not a number becomes 0.
VideoPlayerOptions Tfrm_youtube::Options() const {
  VideoPlayerOptions o;
  o.autoplay = chb_autoplay->isChecked();
  o.loop = chb_loop->isChecked();
  o.playlistControls = chb_playlist->isChecked();
  o.showInfo = chb_showinfo->isChecked();
  o.related = chb_rel->isChecked();
  o.lightTheme = cmb_theme->currentIndex() == 1;
  o.whiteProgress = cmb_color->currentIndex() == 1;
  o.logo = chb_logo->isChecked();
  // A combo box without a selection reports -1, which is stored as 0, the first choice.
  o.autohide = std::max(0, cmb_autohide->currentIndex());
  o.controls = chb_controls->isChecked();
  o.start = ParseInt(S(ed_start), 0);
  o.tags = group_tags->GetParams();
  return o;
}

// Writes the keys that LoadSettings reads in preset mode, so key names and TRUE/FALSE meanings
// must match on both sides. Theme and colour are stored as the text shown in their boxes. The
// address is left out.
std::string Tfrm_youtube::GetPresetSettings() const {
  const VideoPlayerOptions o = Options();
  std::string text = MakeTagValue(S(ed_height), "height");
  text += MakeTagValue(BoolToText(o.autoplay), "autoplay") + MakeTagValue(BoolToText(o.loop), "loop");
  text += MakeTagValue(BoolToText(o.playlistControls), "enablejsapi") + MakeTagValue(BoolToText(o.showInfo), "info");
  text += MakeTagValue(BoolToText(o.related), "rel") + MakeTagValue(std::to_string(o.autohide), "autohide");
  text += MakeTagValue(BoolToText(!o.logo), "modestbranding") + MakeTagValue(S(cmb_theme), "theme");
  text += MakeTagValue(S(cmb_color), "color") + MakeTagValue(BoolToText(o.controls), "controls");
  text += MakeTagValue(std::to_string(o.start), "startat") + MakeTagValue(S(ed_width), "width");
  // The tag attributes are free text, so they are escaped here and decoded with UrlDecode on
  // loading.
  text += MakeTagValue(EscapedMarkerValue(o.tags), "tags");
  return "%YOUTUBE&type=PLUGIN&" + text + "%";
}

void Tfrm_youtube::NormalizeUrlBox() { ed_url->setText(Q(NormalizeYoutubeUrl(S(ed_url)))); }

// Rewrites the address box as well as building the tag, which is why it is not const.
std::string Tfrm_youtube::ObjectTag() {
  NormalizeUrlBox();
  return VideoObjectTag(S(ed_url), {S(ed_width), S(ed_height)}, BuildPlayerParams(Options()));
}

// Normalises a copy of the address, so a refresh does not change what the user has typed; Apply
// and ObjectTag do change the box.
void Tfrm_youtube::RefreshPreview() {
  const VideoObjectSize size{S(ed_width), S(ed_height)};
  // The preview shows the player the build writes for the same object.
  preview->Show(VideoPlayerHtml(VideoObjectTag(NormalizeYoutubeUrl(S(ed_url)), size, BuildPlayerParams(Options()))),
                "YouTube Preview", -1);
}

std::string EditYoutubePlugin(const PluginEditorCall& call) {
  Tfrm_youtube dialog(WidgetPreviewFile());
  dialog.LoadSettings(call.params, false);
  if (dialog.exec() != QDialog::Accepted) return call.params;
  // ObjectTag must run before the address is remembered: it leaves the normalised form in ed_url,
  // and that form goes into LAST_YOUTUBE. An empty address does not overwrite the remembered one.
  const std::string tag = dialog.ObjectTag();
  if (TWebIni* web = WebIni(); web && !dialog.ed_url->text().isEmpty()) web->LAST_YOUTUBE = S(dialog.ed_url);
  return tag;
}

}  // namespace vlm
