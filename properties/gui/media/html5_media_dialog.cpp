/*
 * Collects the settings of an HTML5 audio or video element and previews the result. LoadParameters
 * takes an object's macro or a preset into the controls, and Fields reads them back; GetPresetData
 * and RefreshPreview both build on Fields, so a preset and the preview agree with what the caller
 * gets. The source file travels apart from the settings, through SetSource and Source, and a
 * preset does not carry it. RefreshPreview writes a page to the file held by previewFile_ and then
 * opens it in the browser view; it runs on showing, browsing, loading a preset and on request.
 */
#include "properties/gui/media/html5_media_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/macros/html5_media.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

constexpr const char* kHtml5MediaFilter = "HTML5 Audio/Video(*.mp3;*.mp4)|*.mp3;*.mp4|";
constexpr const char* kHiddenMediaCss = "display:none;";

}  // namespace

// The preview's path is fixed once from the project folder, and each refresh overwrites that same
// file.
Tfrm_addhtml5media::Tfrm_addhtml5media(QWidget* parent, const std::string& projectFolder, int charset, bool utf8)
    : TfrmDefaultDialog(parent),
      projectFolder_(projectFolder),
      charset_(charset),
      previewFile_(PreviewFilePath(projectFolder)) {
  setObjectName("Tfrm_addhtml5media");
  setWindowTitle("Embed Media");
  auto* column = new QVBoxLayout(panelMain);

  auto* sourceRow = new QHBoxLayout;
  ed_source = Named(new QLineEdit(panelMain), "ed_source");
  btn_browse = Named(new QPushButton("Browse", panelMain), "btn_browse");
  sourceRow->addWidget(ed_source, 1);
  sourceRow->addWidget(btn_browse);
  column->addLayout(sourceRow);

  auto* checks = new QHBoxLayout;
  chb_autoplay = Named(new QCheckBox("Autoplay", panelMain), "chb_autoplay");
  chb_controls = Named(new QCheckBox("Controls", panelMain), "chb_controls");
  // Controls on, 320 wide and 240 high are the start values. They last when LoadParameters gets a
  // blank text, which it ignores.
  chb_controls->setChecked(true);
  chb_hidden = Named(new QCheckBox("Hidden", panelMain), "chb_hidden");
  cmb_preload = Named(new QComboBox(panelMain), "cmb_preload");
  cmb_preload->addItems({"auto", "metadata", "none"});
  for (QWidget* w : std::initializer_list<QWidget*>{chb_autoplay, chb_controls, chb_hidden}) checks->addWidget(w);
  auto* preloadForm = new QFormLayout;
  preloadForm->addRow("Preload", cmb_preload);
  checks->addLayout(preloadForm);
  checks->addStretch(1);
  column->addLayout(checks);

  auto* sizeForm = new QFormLayout;
  ed_height = Named(new QLineEdit("240", panelMain), "ed_height");
  ed_width = Named(new QLineEdit("320", panelMain), "ed_width");
  sizeForm->addRow("Height", ed_height);
  sizeForm->addRow("Width", ed_width);
  column->addLayout(sizeForm);

  panel_settings = Named(new QWidget(panelMain), "panel_settings");
  auto* settingsColumn = new QVBoxLayout(panel_settings);
  settingsColumn->setContentsMargins(0, 0, 0, 0);
  group_tags = Named(new TtagsGroup(panel_settings), "group_tags");
  // The tags group needs the page's charset and the UTF-8 flag for its own work, so both are set
  // before any parameters reach it.
  group_tags->Charset = charset;
  group_tags->Utf8 = utf8;
  settingsColumn->addWidget(group_tags);
  column->addWidget(panel_settings);

  // The preset bar knows nothing of the controls: it asks for their data through the first
  // callback and hands a preset's data back through the second, which also renews the preview.
  presets = new PresetBar(
      "media.ini", [this] { return GetPresetData(); },
      [this](const std::string& data) {
        LoadParameters(data);
        RefreshPreview();
      },
      panelMain);
  auto* commands = new QHBoxLayout;
  btn_settings = Named(new QPushButton("Settings", panelMain), "btn_settings");
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  commands->addWidget(presets, 1);
  commands->addWidget(btn_settings);
  commands->addWidget(btn_refresh);
  column->addLayout(commands);

  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumHeight(fontMetrics().height() * 14);
  column->addWidget(chrome, 1);
  // The preview sets the least width; the dialog's own minimum then still
  // follows what its rows of controls need.
  chrome->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

  connect(btn_browse, &QPushButton::clicked, this, &Tfrm_addhtml5media::Browse);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_addhtml5media::RefreshPreview);
  connect(btn_settings, &QPushButton::clicked, this,
          [this] { panel_settings->setVisible(!panel_settings->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrm_addhtml5media::~Tfrm_addhtml5media() = default;

// The tag settings start folded away each time the dialog is shown. The preview comes last, when
// the presets have been read again.
void Tfrm_addhtml5media::FormShow() {
  TfrmDefaultDialog::FormShow();
  panel_settings->hide();
  presets->Reload();
  RefreshPreview();
}

void Tfrm_addhtml5media::LoadParameters(const std::string& params) {
  if (params.find_first_not_of(" \t\r\n") == std::string::npos) return;
  const Html5MediaSettings s = ReadHtml5MediaSettings(params);
  ed_height->setText(QString::fromStdString(s.height));
  ed_width->setText(QString::fromStdString(s.width));
  // The class is decoded for display here and escaped again in Fields. The two steps belong
  // together: dropping one would show the user escape signs or store the class unescaped.
  group_tags->SetParams("id=" + s.id + "&tabletag=" + s.tag + "&title=" + s.title + "&class=" + UrlDecode(s.cls) + "&");
  chb_autoplay->setChecked(s.autostart);
  chb_controls->setChecked(s.controls);
  chb_hidden->setChecked(s.hidden);
  // A preload text that is not offered gives -1 and falls back to entry 0, "auto"; "none" is found
  // at 2.
  const int preload = cmb_preload->findText(QString::fromStdString(s.preload));
  cmb_preload->setCurrentIndex(preload < 0 ? 0 : preload);
}

// The tags group returns its values as one "&name=value" text, which is cut apart here by name.
Html5MediaFields Tfrm_addhtml5media::Fields() const {
  // The added "&" closes the last value, as each one is read up to the next "&".
  const std::string tags = group_tags->GetParams() + "&";
  Html5MediaFields fields;
  fields.id = ExtractBetween(tags, "&id=", "&");
  fields.tag = ExtractBetween(tags, "&tabletag=", "&");
  fields.title = ExtractBetween(tags, "&title=", "&");
  fields.cls = EscapeNonWordChars(ExtractBetween(tags, "&class=", "&"), "%");
  fields.css = chb_hidden->isChecked() ? kHiddenMediaCss : "";
  fields.preload = cmb_preload->currentText().toStdString();
  fields.controls = chb_controls->isChecked();
  fields.autostart = chb_autoplay->isChecked();
  fields.width = ed_width->text().toStdString();
  fields.height = ed_height->text().toStdString();
  return fields;
}

std::string Tfrm_addhtml5media::GetPresetData() const {
  // Copied field by field, as presets use another type than the macro. It has a hidden flag where
  // Fields has only the css text, so that flag is read from the check box.
  const Html5MediaFields fields = Fields();
  Html5MediaSettings settings;
  settings.height = fields.height;
  settings.width = fields.width;
  settings.id = fields.id;
  settings.tag = fields.tag;
  settings.title = fields.title;
  settings.cls = fields.cls;
  settings.autostart = fields.autostart;
  settings.controls = fields.controls;
  settings.hidden = chb_hidden->isChecked();
  settings.preload = fields.preload;
  return Html5MediaPresetData(settings);
}

// Sets the path and its media kind together, because the preview passes both to InsertHtml5Media
// and they have to match.
void Tfrm_addhtml5media::SetSource(const std::string& path) {
  ed_source->setText(QString::fromStdString(path));
  MediaKind = Html5MediaKindOf(path);
}

std::string Tfrm_addhtml5media::Source() const { return ed_source->text().toStdString(); }

void Tfrm_addhtml5media::Browse() {
  const QString chosen = SelectFile(QString(), this, QString(), kHtml5MediaFilter, false);
  // A cancelled choice leaves the old source and its preview in place.
  if (chosen.isEmpty()) return;
  SetSource(chosen.toStdString());
  RefreshPreview();
}

void Tfrm_addhtml5media::RefreshPreview() {
  std::string page = BuildDialogPage(charset_, "plugins.ini", "Preview", "", "", "", "", "");
  const std::string source = ToSlashPath(Source());
  Html5MediaFields fields = Fields();
  if (chb_hidden->isChecked()) fields.css = "display:none";
  // The preview takes the same way as a page: the settings are first written as a macro in a
  // link's address, then the link is expanded to the element. An error in the macro therefore
  // shows up here too.
  const std::string element = ExpandHtml5Media("<a href=\"" + InsertHtml5Media(source, MediaKind, fields) + "\"></a>");
  // %HTML2% is filled before the element goes in, so nothing inside the element can be taken for
  // that placeholder.
  page = ReplaceAll(ReplaceAll(page, "%HTML2%", source), "%HTML%", element);
  try {
    // The folder may not exist yet, and saving needs it. If either step throws, the browser view
    // keeps the page it had.
    EnsureFolder(FileFolderOf(previewFile_.path()));
    SaveTextFile(previewFile_.path(), page);
  } catch (const std::exception&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  chrome->Navigate(previewFile_.path(), true);
}

}  // namespace vlm::props
