/*
 * Edits a rollover picture against a live preview. The name, address and html live in their
 * fields, the rest in state_, and Result joins the two. RefreshPreview writes that result as a
 * page and loads it; the page answers with addresses, which PreviewNavigation turns into changes
 * of state_, and with console messages, which PreviewConsole reads. After a change of kind or
 * effect FollowEffect has to run, as it shows or hides the html box. The working folder is emptied
 * when the dialog is destroyed, so a caller must take what it needs from there before that.
 */
#include "properties/gui/rollover/rollover_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "content/core/links/url_properties.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/colours/pick_color.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/factory_image_file.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/browser/browser_view.h"
#include "properties/core/rollover/rollover_params.h"
#include "properties/core/rollover/rollover_preview.h"
#include "properties/gui/html_editors/mini_html_entry.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

template <typename W>
W* RolloverDialogNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The quality argument the grey copy is saved with for its kind.
int RolloverGreyQuality(int kind) { return kind == kFactoryGif ? 8 : kind == kFactoryPng ? 9 : 85; }

}  // namespace

// projectFolder has to end in a slash, since tempimages/ is put straight after it: site/ gives
// site/tempimages/.
Tweb_rolloverimage_frm::Tweb_rolloverimage_frm(const std::string& projectFolder, int charset, QWidget* parent)
    : TfrmDefaultDialog(parent),
      projectFolder_(projectFolder),
      workFolder_(projectFolder + "tempimages/"),
      charset_(charset) {
  setObjectName("Tweb_rolloverimage_frm");
  setWindowTitle("Insert Rollover Image");
  EnsureFolder(workFolder_ + "extimages/");
  for (const char* picture : {"rover_color.gif", "rover_color2.gif", "rover_bw.gif"})
    CopyFileTo(ProgramFolder() + "webtemplates/___shared/images/" + picture, workFolder_ + picture);

  auto* row = new QHBoxLayout(panelMain);
  panel_settings = RolloverDialogNamed(new QWidget(panelMain), "panel_settings");
  auto* form = new QFormLayout(panel_settings);
  ed_name = RolloverDialogNamed(new QLineEdit(panel_settings), "ed_name");
  form->addRow("Name", ed_name);
  ed_url = RolloverDialogNamed(new QLineEdit(panel_settings), "ed_url");
  btn_url = RolloverDialogNamed(new QPushButton("Url", panel_settings), "btn_url");
  auto* urlRow = new QHBoxLayout;
  urlRow->addWidget(ed_url, 1);
  urlRow->addWidget(btn_url);
  form->addRow("Url", urlRow);
  ed_startoffset = RolloverDialogNamed(new QLineEdit("0", panel_settings), "ed_startoffset");
  form->addRow("Start Offset", ed_startoffset);
  group_html = RolloverDialogNamed(new QGroupBox("HTML on roll-over", panel_settings), "group_html");
  auto* html = new QVBoxLayout(group_html);
  memo_html = RolloverDialogNamed(new QPlainTextEdit(group_html), "memo_html");
  html->addWidget(memo_html);
  btn_editwitheditor = RolloverDialogNamed(new QPushButton("Edit With Editor", group_html), "btn_editwitheditor");
  btn_cleanhtml = RolloverDialogNamed(new QPushButton("Clean Page Menu html", group_html), "btn_cleanhtml");
  auto* htmlButtons = new QHBoxLayout;
  htmlButtons->addWidget(btn_editwitheditor);
  htmlButtons->addWidget(btn_cleanhtml);
  html->addLayout(htmlButtons);
  form->addRow(group_html);
  row->addWidget(panel_settings, 2);

  auto* previewColumn = new QVBoxLayout;
  chrome = RolloverDialogNamed(new browser::BrowserView(panelMain), "chrome");
  previewColumn->addWidget(chrome, 1);
  auto* bottom = new QHBoxLayout;
  // Saving a preset writes Result(), so text just typed counts even before the next preview;
  // loading goes through LoadPresetText.
  presets = new PresetBar(
      "rollover.ini", [this] { return WriteRolloverPreset(Result()); },
      [this](const std::string& data) { LoadPresetText(data); }, panelMain, workFolder_);
  bottom->addWidget(presets, 1);
  btn_settings = RolloverDialogNamed(new QPushButton("Settings", panelMain), "btn_settings");
  bottom->addWidget(btn_settings);
  previewColumn->addLayout(bottom);
  row->addLayout(previewColumn, 3);
  resize(fontMetrics().averageCharWidth() * 130, fontMetrics().height() * 32);

  browser::BrowserHooks hooks;
  // The address goes on fully encoded, so PreviewNavigation and ReadRolloverChoices get percent
  // escapes, not decoded characters. Frames inside the page load unasked.
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return !mainFrame || PreviewNavigation(url.toString(QUrl::FullyEncoded).toStdString());
  };
  hooks.console = [this](const QString& message) { PreviewConsole(message.toStdString()); };
  chrome->SetHooks(std::move(hooks));
  // editingFinished comes with Enter or on leaving the field, so the page is not rebuilt for each
  // key.
  connect(ed_startoffset, &QLineEdit::editingFinished, this, [this] {
    state_.startOffset = ParseInt(ed_startoffset->text().toStdString(), 0);
    RefreshPreview();
  });
  connect(btn_url, &QPushButton::clicked, this, &Tweb_rolloverimage_frm::PickLink);
  connect(btn_editwitheditor, &QPushButton::clicked, this, &Tweb_rolloverimage_frm::EditHtml);
  connect(btn_cleanhtml, &QPushButton::clicked, memo_html, &QPlainTextEdit::clear);
  connect(btn_settings, &QPushButton::clicked, this,
          [this] { panel_settings->setVisible(!panel_settings->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  btn_Ok->setEnabled(false);
  FollowEffect();
}

Tweb_rolloverimage_frm::~Tweb_rolloverimage_frm() {
  // The working pictures go with the dialog; links inside are removed, never followed.
  CleanFolder(workFolder_, "*");
  CleanFolder(workFolder_ + "extimages/", "*");
}

void Tweb_rolloverimage_frm::FormShow() {
  TfrmDefaultDialog::FormShow();
  panel_settings->hide();
  presets->Reload();
  RefreshPreview();
}

void Tweb_rolloverimage_frm::FormClose() {
  DeleteFiles(PreviewFile());
  TfrmDefaultDialog::FormClose();
}

RolloverState Tweb_rolloverimage_frm::Result() const {
  // The copy's name, url and html are replaced from the fields, since edits made there are not
  // written back to state_.
  RolloverState state = state_;
  state.name = ed_name->text().toStdString();
  state.url = ed_url->text().toStdString();
  state.html = memo_html->toPlainText().toStdString();
  return state;
}

void Tweb_rolloverimage_frm::RefreshPreview() {
  RolloverPreviewInput input;
  input.charset = charset_;
  TWebIni* settings = WebIni();
  const std::string block =
      GetSiteIniSection(settings ? settings->templateSourceFolder : std::string(), ProgramFolder(), "ROLLOVER_JQUERY");
  input.inlineScript = FirstInlineScript(block);
  input.html = EncodePageText(memo_html->toPlainText().toStdString(), -1);
  EnsureFolder(workFolder_);
  SaveTextFile(PreviewFile(), RolloverPreviewPage(Result(), input));
  chrome->Navigate(PreviewFile(), true);
}

bool Tweb_rolloverimage_frm::PreviewNavigation(const std::string& url) {
  if (url.find("show_picker") != std::string::npos) {
    // A local opacity is handed to PickColor and read back afterwards with the colour; the page is
    // rebuilt even when both come back unchanged.
    int opacity = state_.opacity;
    const TColor colour = PickColor(nullptr, HtmlToColor(state_.colour), opacity);
    state_.colour = ColorToHtml(colour);
    state_.opacity = opacity;
    RefreshPreview();
    return false;
  }
  // Without the apply action an address loads just when it contains nfx.html; the rest are
  // cancelled.
  if (url.find("?action=apply") == std::string::npos) return url.find("nfx.html") != std::string::npos;
  const RolloverChoices choices = ReadRolloverChoices(url);
  const std::string mainBefore = state_.mainPicture, rollBefore = state_.rollPicture;
  // The main picture comes first, because the second one is scaled to its size.
  if (choices.chooseMain) ChooseMainPicture();
  if (choices.chooseRoll) ChooseRollPicture();
  const bool chosen = state_.mainPicture != mainBefore || state_.rollPicture != rollBefore;
  // Called on a line of its own: inside the || below it would be skipped whenever chosen is true,
  // and the other choices would be lost.
  const bool changed = ApplyRolloverChoices(choices, state_);
  if (choices.kind >= kRolloverToColour && !state_.mainPicture.empty()) btn_Ok->setEnabled(true);
  // A changed setting redraws the page just when there is a main picture; a newly chosen picture
  // redraws it in either case.
  if (chosen || (changed && !state_.mainPicture.empty())) RefreshPreview();
  FollowEffect();
  return false;
}

void Tweb_rolloverimage_frm::PreviewConsole(const std::string& message) {
  const std::string marker = "img_roolover_offset_start=";
  // Example: img_roolover_offset_start=12 is cut after the marker, leaving 12 for startOffset and
  // the field. The page is not reloaded, and setText raises no editingFinished, so a value from
  // the page does not cause a refresh.
  if (const size_t at = message.find(marker); at != std::string::npos) {
    state_.startOffset = ParseInt(message.substr(at + marker.size()), 0);
    ed_startoffset->setText(QString::number(state_.startOffset));
  } else if (message == "refresh") {
    RefreshPreview();
  }
}

void Tweb_rolloverimage_frm::ChooseMainPicture() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return;
  // Remembered before the scaling, so the next choice starts here even when that gives nothing.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string scaled = imageFactoryServices().ScaleAndCropImage(chosen, 300, 300, 0, 0, false);
  if (scaled.empty()) return;
  state_.mainPicture = scaled;
  // Needs mainPicture already set, as it loads that file and then asks state_ for the grey copy's
  // path.
  MakeGreyCopy();
  // A name typed earlier is kept; an empty field gets the file name without its extension, so
  // photos/sun.jpg gives sun.
  if (ed_name->text().isEmpty()) ed_name->setText(QString::fromStdString(RemoveFileExt(FileNameOf(scaled))));
  btn_Ok->setEnabled(true);
}

void Tweb_rolloverimage_frm::ChooseRollPicture() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return;
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  // 300 by 300 stands until there is a main picture; then PictureSize puts in its measures, so
  // that both match: with a main picture of 300 by 180 the second is asked for at 300 by 180.
  int width = 300, height = 300;
  if (!state_.mainPicture.empty()) imageFactoryServices().PictureSize(state_.mainPicture, width, height);
  const std::string scaled = imageFactoryServices().ScaleAndCropImage(chosen, width, height, 0, 0, false);
  if (scaled.empty()) return;
  state_.rollPicture = scaled;
  btn_Ok->setEnabled(true);
}

void Tweb_rolloverimage_frm::MakeGreyCopy() {
  try {
    Picture picture = LoadPicture(state_.mainPicture);
    ApplyImageEffect(picture, 1000, 1000);
    const std::string grey = state_.GreyPicture();
    // The target's name sets the format, and the format sets the quality argument: 8 for GIF, 9
    // for PNG, 85 for others.
    const int kind = FactoryKindForFile(grey);
    SaveFactoryImage(picture, kind, true, FileFolderOf(grey), RemoveFileExt(FileNameOf(grey)),
                     RolloverGreyQuality(kind));
  } catch (const std::exception&) {
    // Without a grey copy the grey kind shows no picture; the others work.
  }
}

void Tweb_rolloverimage_frm::LoadPresetText(const std::string& preset) {
  // Starts from the present values, so what ReadRolloverPreset leaves alone stays as it is. The
  // result is taken over member by member; its picture paths and html are not among them, so the
  // dialog keeps its own.
  RolloverState state = Result();
  ReadRolloverPreset(preset, state);
  state_.kind = state.kind;
  state_.effect = state.effect;
  state_.colour = state.colour;
  state_.opacity = state.opacity;
  state_.startOffset = state.startOffset;
  state_.secondOffset = state.secondOffset;
  ed_name->setText(QString::fromStdString(state.name));
  ed_url->setText(QString::fromStdString(state.url));
  ed_startoffset->setText(QString::number(state_.startOffset));
  btn_Ok->setEnabled(true);
  FollowEffect();
  RefreshPreview();
}

void Tweb_rolloverimage_frm::FollowEffect() { group_html->setVisible(state_.HtmlShown()); }

void Tweb_rolloverimage_frm::PickLink() {
  TM_Url_properties urlProps("", charset_, true);
  QString link = ed_url->text(), caption;
  // link goes in with the field's text and comes back as the choice; a false answer leaves the
  // field alone.
  if (!SelectInternalLink(this, btn_url, false, randomizer, urlProps, link, caption)) return;
  ed_url->setText(QString::fromStdString(RolloverLinkAddress(link.toStdString())));
}

void Tweb_rolloverimage_frm::EditHtml() {
  MiniHtmlRequest request;
  request.html = EncodePageText(memo_html->toPlainText().toStdString(), -1);
  request.width = 200;
  request.height = 200;
  if (!state_.mainPicture.empty())
    imageFactoryServices().PictureSize(state_.mainPicture, request.width, request.height);
  request.charset = charset_;
  // The kinds up to kRolloverGrey show the second picture behind the text if there is one; other
  // kinds, or a missing picture, get the colour layer.
  if (state_.kind <= kRolloverGrey && !state_.rollPicture.empty()) {
    request.background = state_.rollPicture;
  } else {
    request.background = state_.ColourLayer();
  }
  const std::optional<std::string> edited = EditHtmlInMiniEditor(request, this);
  // No value leaves the memo as it was, while an empty string is an answer and empties it.
  // Decoding undoes the EncodePageText above, with the same -1.
  if (edited) memo_html->setPlainText(QString::fromStdString(DecodePageText(*edited, -1)));
}

}  // namespace vlm::props
