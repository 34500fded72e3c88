/*
 * Takes an HTML page chosen by the user through conversion, an options dialog and installation,
 * and hands back the new template's name. ImportExportedTemplate drives the order: convert,
 * ShowExport, exec, then Choices and FinishExportImport. Options the export does not offer stay
 * hidden, and Choices reads that hidden state along with the values. Colours are typed, picked in
 * a colour dialog or captured from the screen; captureTarget_ names the field a running capture
 * fills and also marks that one is running.
 */
#include "templates/gui/import/template_import_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/folders/shell_places.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/gui/control_snapshot.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/preview_frame/pixel_source.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Letters, digits, "_" and control keys pass; blanks, punctuation and the
// upper half of the 8-bit range do not, so a typed name stays a plain name.
bool DroppedFromTemplateName(char16_t code) {
  // The ranges leave a gap at 95 so that "_" passes. Codes above 255 are not tested: "-" (45) and
  // "é" (233) are dropped, while "ł" (322) is kept.
  return (code >= 32 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 94) || code == 96 ||
         (code >= 123 && code <= 255);
}

// Holds six digits without a "#", starting as white. Typing "FFAA00" leaves "ffaa00": the handler
// listens to textEdited, which setText does not emit, so rewriting the text cannot call it again.
QLineEdit* ImportColourField(QWidget* parent, const char* name) {
  auto* field = Named(new QLineEdit("ffffff", parent), name);
  field->setMaxLength(6);
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    if (text != text.toLower()) field->setText(text.toLower());
  });
  return field;
}

// Lowers the text itself, because a value set from code does not emit textEdited and so never
// reaches the handler of ImportColourField.
void ShowImportColour(QLineEdit* field, TColor colour) {
  SetColorEdit(field, colour, false);
  field->setText(field->text().toLower());
}

}  // namespace

// pixels_ starts as a borrowed pointer to the source screen_ owns, so screen_ has to stay declared
// before pixels_ in the class: members are initialised in that order.
TemplateImportDialog::TemplateImportDialog(QWidget* parent)
    : TfrmDefaultDialog(parent), screen_(std::make_unique<props::ScreenPixelSource>()), pixels_(screen_.get()) {
  setObjectName("frm_importArtisteer");
  setWindowTitle("Artiseer Template Import");

  lab_artisteerVersion = Named(new QLabel(panelMain), "lab_artisteerVersion");
  ed_templatename = Named(new QLineEdit(panelMain), "ed_templatename");
  ed_templatename->installEventFilter(this);
  ed_bgcolor = ImportColourField(panelMain, "ed_bgcolor");
  btn_bgcolor = Named(new QPushButton("Select Color", panelMain), "btn_bgcolor");
  btn_bgcolorpip = Named(new QPushButton("Pick from screen", panelMain), "btn_bgcolorpip");
  btn_bgcolorpip->setProperty("tag", 0);

  panel_widemenus = Named(new QWidget(panelMain), "panel_widemenus");
  chb_usemegamenus = Named(new QCheckBox("Wide Menu ", panel_widemenus), "chb_usemegamenus");
  ed_widemenubg = ImportColourField(panel_widemenus, "ed_widemenubg");
  AdvGlowButton2 = Named(new QPushButton("Select Color", panel_widemenus), "AdvGlowButton2");
  AdvGlowButton3 = Named(new QPushButton("Pick from screen", panel_widemenus), "AdvGlowButton3");
  AdvGlowButton3->setProperty("tag", 1);
  ed_menuwidth = Named(new QLineEdit("200", panel_widemenus), "ed_menuwidth");
  ed_wm_width = Named(new QLineEdit("624", panel_widemenus), "ed_wm_width");
  auto* wide = new QFormLayout(panel_widemenus);
  wide->setContentsMargins(0, 0, 0, 0);
  wide->addRow(chb_usemegamenus);
  auto* wideColour = new QHBoxLayout;
  wideColour->addWidget(ed_widemenubg);
  wideColour->addWidget(AdvGlowButton2);
  wideColour->addWidget(AdvGlowButton3);
  wide->addRow("Wide Menu Background", wideColour);
  wide->addRow("Left margin", ed_menuwidth);
  wide->addRow("Width", ed_wm_width);
  panel_widemenus->hide();

  cmb_headerformat = Named(new QComboBox(panelMain), "cmb_headerformat");
  cmb_headerformat->addItems({"png", "jpg"});
  lab_headerformat = new QLabel("Header format", panelMain);
  // Hidden until ShowExport learns what the export offers. The explicit hide() matters, since
  // Choices takes a hidden control as an option not offered.
  cmb_headerformat->hide();
  lab_headerformat->hide();
  chb_responsible = Named(new QCheckBox("Responsive", panelMain), "chb_responsible");
  chb_responsible->hide();

  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumSize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 24);

  auto* form = new QFormLayout;
  form->addRow("Artiseer Version: ", lab_artisteerVersion);
  form->addRow("Template Name", ed_templatename);
  auto* colour = new QHBoxLayout;
  colour->addWidget(ed_bgcolor);
  colour->addWidget(btn_bgcolor);
  colour->addWidget(btn_bgcolorpip);
  form->addRow("Editor background color", colour);
  form->addRow(panel_widemenus);
  form->addRow(lab_headerformat, cmb_headerformat);
  form->addRow(chb_responsible);
  auto* side = new QVBoxLayout;
  side->addLayout(form);
  side->addStretch(1);
  auto* layout = new QHBoxLayout(panelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(side);
  layout->addWidget(chrome, 1);

  connect(btn_Ok, &QPushButton::clicked, this, &TemplateImportDialog::OkClick);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btn_bgcolor, &QPushButton::clicked, this, [this] { PickInto(ed_bgcolor); });
  connect(AdvGlowButton2, &QPushButton::clicked, this, [this] { PickInto(ed_widemenubg); });
  connect(btn_bgcolorpip, &QPushButton::clicked, this, [this] { StartCapture(ed_bgcolor); });
  connect(AdvGlowButton3, &QPushButton::clicked, this, [this] { StartCapture(ed_widemenubg); });
}

TemplateImportDialog::~TemplateImportDialog() { EndCapture(); }

// Must run before exec(), as it decides which options the user sees. The wide menu panel appears
// for menuKind 4 alone, the header format for a PNG header.
void TemplateImportDialog::ShowExport(const ExportImportStart& start, const std::string& pageFile) {
  lab_artisteerVersion->setText(QString::fromStdString(start.version));
  panel_widemenus->setVisible(start.menuKind == 4);
  cmb_headerformat->setVisible(start.pngHeader);
  lab_headerformat->setVisible(start.pngHeader);
  chb_responsible->setVisible(start.responsiveExport);
  chrome->Navigate(pageFile, true);
}

// Read after the dialog has closed, when isVisible() would be false for every control; isHidden()
// still tells which ones ShowExport left out. A hidden format box or wide menu panel counts as
// "no", but a hidden responsive box counts as "yes": keepResponsive is false only when the box was
// offered and left unticked.
ExportImportChoices TemplateImportDialog::Choices() const {
  ExportImportChoices choices;
  choices.templateName = Trim(ed_templatename->text().toStdString());
  choices.backgroundColor = ed_bgcolor->text().toStdString();
  choices.jpegHeader = !cmb_headerformat->isHidden() && cmb_headerformat->currentText() == "jpg";
  choices.wideMenu = !panel_widemenus->isHidden() && chb_usemegamenus->isChecked();
  choices.wideMenuBackground = ed_widemenubg->text().toStdString();
  choices.wideMenuLeft = ed_menuwidth->text().toStdString();
  choices.wideMenuWidth = ed_wm_width->text().toStdString();
  choices.keepResponsive = chb_responsible->isHidden() || chb_responsible->isChecked();
  return choices;
}

// The dialog does not own a source passed in, so it must live as long as captures may read it.
// Null goes back to the dialog's own screen source.
void TemplateImportDialog::SetPixelSource(props::PixelSource* source) { pixels_ = source ? source : screen_.get(); }

void TemplateImportDialog::OkClick() {
  // The gallery shows the template by this picture of its page.
  try {
    SaveControlSnapshot(*chrome, ExportImportWorkFolder() + "screenshot.jpg", 237, 400, 70);
  } catch (const std::exception&) {
    // the picture the conversion put there stays
  }
  // Trimmed the same way as in Choices, so the folder checked here belongs to the name that is
  // later imported. An empty target keeps the dialog open for another try.
  const std::string name = Trim(ed_templatename->text().toStdString());
  const std::string target = ImportedTemplateFolder(name);
  if (target.empty()) {
    ShowMessage("Please define template name!");
    return;
  }
  if (IsFolder(target)) {
    if (!AskYesNo("Template with same name already exists! Overwrite?", kIconQuestion)) return;
    // Reached only after a "yes". The removal comes before accept(), and so ahead of
    // FinishExportImport, which runs once exec() has returned.
    DeleteFolder(target, false, false);
  }
  accept();
}

void TemplateImportDialog::PickInto(QLineEdit* field) {
  int opacity = -1;
  ShowImportColour(field, PickColor(field, clNone, opacity));
}

// Returning true swallows the key press, so typing "a-b" leaves "ab". Keys that carry no text,
// such as the arrows, go on to the field.
bool TemplateImportDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ed_templatename && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty() && DroppedFromTemplateName(text.at(0).unicode())) return true;
  }
  return TfrmDefaultDialog::eventFilter(watched, event);
}

// The guard keeps a second start from pushing another override cursor, which the single restore in
// EndCapture would not undo. Mouse tracking delivers moves with no button held, so the colour
// follows the pointer before the click that ends the capture. The mouse is grabbed only while the
// dialog is visible, as Qt cannot grab it for a hidden widget.
void TemplateImportDialog::StartCapture(QLineEdit* target) {
  if (Capturing()) return;
  captureTarget_ = target;
  QApplication::setOverrideCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  if (isVisible()) grabMouse();  // moves and the release anywhere come to the dialog
}

// Runs on every move of a capture, so the field previews the colour live. When no pixel can be
// read, it keeps its last value.
void TemplateImportDialog::TrackCapture(const QPoint& globalPosition) {
  TColor colour = clNone;
  if (captureTarget_ && pixels_->PixelAt(globalPosition, colour)) ShowImportColour(captureTarget_, colour);
}

// Undoes StartCapture. The release, FormClose and the destructor all call it; the guard makes
// later calls do nothing, so the override cursor is restored once per capture.
void TemplateImportDialog::EndCapture() {
  if (!Capturing()) return;
  captureTarget_ = nullptr;
  if (QWidget::mouseGrabber() == this) releaseMouse();
  setMouseTracking(false);
  QApplication::restoreOverrideCursor();
}

void TemplateImportDialog::mouseMoveEvent(QMouseEvent* event) {
  if (Capturing()) TrackCapture(event->globalPosition().toPoint());
  TfrmDefaultDialog::mouseMoveEvent(event);
}

// The last pixel is read before EndCapture, which clears the target field. A release that ends a
// capture is not passed to the base class.
void TemplateImportDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (!Capturing()) return TfrmDefaultDialog::mouseReleaseEvent(event);
  TrackCapture(event->globalPosition().toPoint());
  EndCapture();
}

void TemplateImportDialog::FormClose() {
  TfrmDefaultDialog::FormClose();
  EndCapture();
}

std::string ImportExportedTemplate(QWidget* owner) {
  TWebIni* settings = WebIni();
  // Settings may be absent; the import then starts at the desktop and remembers nothing. A
  // remembered folder that no longer exists is replaced by the desktop too.
  std::string startFolder = settings ? settings->WEBTEMPLATE_ART_LASTPATH : std::string();
  if (startFolder.empty() || !IsFolder(startFolder)) {
    startFolder = GetSpecialFolderDir(kCsidlDesktopDirectory);
    if (settings) settings->WEBTEMPLATE_ART_LASTPATH = startFolder;
  }
  FileDialogRequest request;
  request.filter = "*.html|*.html|";
  request.title = "Where is artisteer template index.html?";
  request.initialFolder = QString::fromStdString(startFolder);
  request.mustExist = true;
  QString chosen;
  if (!ExecuteFileDialog(owner, request, chosen) || chosen.isEmpty()) return {};
  const std::string pageFile = QFileInfo(chosen).absoluteFilePath().toStdString();
  // Stored before the conversion, so the folder is remembered even if the import then fails or is
  // cancelled. Choosing "C:/designs/blue/index.html" stores "C:/designs/blue/".
  if (settings) settings->WEBTEMPLATE_ART_LASTPATH = QFileInfo(chosen).absolutePath().toStdString() + "/";

  std::string name;
  try {
    const ExportImportStart start = ConvertExportForImport(pageFile);
    if (start.menuKind <= 0) return {};
    TemplateImportDialog dialog(owner);
    dialog.ShowExport(start, pageFile);
    if (dialog.exec() == QDialog::Accepted) {
      const ExportImportChoices choices = dialog.Choices();
      FinishExportImport(choices);
      // Set only after FinishExportImport returns, so a cancelled dialog or an exception gives the
      // caller "".
      name = choices.templateName;
    }
  } catch (const std::exception& e) {
    ShowMessage(std::string("The template could not be imported: ") + e.what(), kIconError);
    name.clear();
  }
  // OK saves its screenshot in this folder, so it is emptied only after FinishExportImport has
  // run.
  EmptyExportImportWorkFolder();
  return name;
}

}  // namespace vlm
