/*
 * Runs a dialog around one preview file: a derived dialog hands its page to ShowPreviewPage, and
 * links followed in that page come back through BeforeBrowse, which can cancel the navigation and
 * run a command instead. The style list commands keep editing_ and currentItem_, and store an open
 * item before they change them, since StoreItem has to know whose values the controls hold. A
 * colour capture runs while captureTarget_ is set: StartCapture takes the mouse, TrackCapture
 * colours the field, and EndCapture gives mouse and cursor back.
 */
#include "properties/gui/preview_frame/preview_dialog_frame.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVariant>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/product_links.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/core/preview_frame/colour_field.h"
#include "properties/core/preview_frame/style_list_page.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/settings_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/pixel_source.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {

PreviewDialogFrame::PreviewDialogFrame(PreviewDialogKind kind, const std::string& projectFolder, QWidget* parent)
    : TfrmDefaultDialog(parent),
      projectFolder_(projectFolder),
      kind_(kind),
      previewFile_(PreviewFilePath(projectFolder)),
      screen_(std::make_unique<ScreenPixelSource>()),
      pixels_(screen_.get()) {
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  browser::BrowserHooks hooks;
  // Frames inside the page load freely; BeforeBrowse is asked about the page itself.
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return !mainFrame || BeforeBrowse(url.toString().toStdString());
  };
  chrome->SetHooks(std::move(hooks));

  Action1 = new QAction("Help", this);
  Action1->setObjectName("Action1");
  Action1->setShortcut(QKeySequence::HelpContents);
  Action1->setEnabled(false);
  addAction(Action1);
  connect(Action1, &QAction::triggered, this, [this] { OpenHelpEntry(0, helpEntry_); });
}

// The override cursor belongs to the whole application and would outlast a dialog destroyed during
// a capture.
PreviewDialogFrame::~PreviewDialogFrame() { EndCapture(); }

void PreviewDialogFrame::SetPixelSource(PixelSource* source) { pixels_ = source ? source : screen_.get(); }

// Returns true just for kLetThrough. Blocked addresses and commands both give false, so the
// navigation is dropped and a command link does not replace the preview page.
bool PreviewDialogFrame::BeforeBrowse(const std::string& url) {
  const PreviewCommand command = RoutePreviewUrl(kind_, url);
  if (command.verb == PreviewVerb::kLetThrough) return true;
  if (command.verb != PreviewVerb::kBlocked) RunCommand(command);
  return false;
}

void PreviewDialogFrame::RunCommand(const PreviewCommand& command) {
  if (kind_ == PreviewDialogKind::kStyleList) RunStyleListCommand(command);
}

void PreviewDialogFrame::RunStyleListCommand(const PreviewCommand& command) {
  switch (command.verb) {
    case PreviewVerb::kCloseItem:
      StoreItem();
      ShowSettingsSide(false);
      editing_ = false;
      currentItem_ = 0;
      ShowItem();
      break;
    case PreviewVerb::kEditItem:
      // Going from one open item to another keeps the first one's edits: with item 2 open and a
      // link for 5, item 2 is stored, then currentItem_ becomes ItemOfNumber(5), which is 5 unless
      // overridden.
      if (editing_)
        StoreItem();
      else
        ShowSettingsSide(true);
      editing_ = true;
      currentItem_ = ItemOfNumber(ParseInt(command.value, 0));
      ShowItem();
      break;
    case PreviewVerb::kDeleteItem:
      // A refusal returns before anything is stored or closed, so an open item stays open.
      if (!AskYesNo(styleTexts_.deleteQuestion, kIconQuestion)) return;
      if (editing_) {
        // The open item may be another than the one deleted, so its edits are stored; after
        // DeleteItem currentItem_ might no longer point at it.
        StoreItem();
        ShowSettingsSide(false);
        editing_ = false;
      }
      DeleteItem(command);
      currentItem_ = 0;
      ShowItem();
      break;
    case PreviewVerb::kAddItem: {
      // The name is cleaned before the check, so the text compared with namesList is the very text
      // AddItem gets. What is shown after adding is left to AddItem.
      const std::string name = CleanNewStyleName(namePrompter().AskName(styleTexts_.addPrompt, "", ""));
      switch (CheckNewStyleName(name, namesList)) {
        case NewStyleName::kMissing: ShowMessage(styleTexts_.nameMissing, kIconInformation); return;
        case NewStyleName::kTaken: ShowMessage(styleTexts_.nameTaken, kIconInformation); return;
        case NewStyleName::kAccepted: AddItem(name); break;
      }
      break;
    }
    default: break;
  }
}

QLineEdit* PreviewDialogFrame::CaptureTarget(int, int) { return captureTarget_; }

void PreviewDialogFrame::StoreAndRefresh() {
  StoreItem();
  ShowItem();
}

void PreviewDialogFrame::ShowPreviewPage(const std::string& html) {
  EnsureFolder(FileFolderOf(PreviewFile()));
  SaveTextFile(PreviewFile(), html);
  chrome->Navigate(PreviewFile(), true);
}

void PreviewDialogFrame::WatchColourField(QLineEdit* field, int kind, int tag) {
  // kind and tag are kept as given and handed back to CaptureTarget and CaptureFinished; the field
  // pointer is the key that eventFilter looks up.
  colourFields_[field] = {kind, tag};
  field->installEventFilter(this);
  // textEdited comes only from typing, so a code set by the program stays as set.
  connect(field, &QLineEdit::textEdited, this, [field](const QString& text) {
    if (const auto colour = TypedSwatchColour(text.toStdString())) SetColorEdit(field, *colour, false);
  });
}

PresetBar* PreviewDialogFrame::AddPresetBar(QWidget* parent, const std::string& presetFile,
                                            const std::string& mediaFolder, std::function<std::string()> current,
                                            std::function<void(const std::string&)> load) {
  return new PresetBar(presetFile, std::move(current), std::move(load), parent, mediaFolder);
}

void PreviewDialogFrame::ChooseBackgroundPicture(TBackgroundGroup& panel, const std::vector<std::string>& folders,
                                                 const std::string& urlPrefix) {
  if (ChoosePanelBackgroundPicture(panel, projectFolder_, folders, urlPrefix)) StoreAndRefresh();
}

void PreviewDialogFrame::RunBackgroundGenerator(TBackgroundGroup& panel, const std::string& kind, bool nameOnly,
                                                const std::string& defaultFile,
                                                const std::function<std::string(const std::string&)>& fieldAfterwards) {
  if (RunPanelBackgroundGenerator(panel, projectFolder_, kind, nameOnly, defaultFile, fieldAfterwards))
    StoreAndRefresh();
}

void PreviewDialogFrame::SetHelpEntry(long long entry) {
  helpEntry_ = entry;
  Action1->setEnabled(entry != 0);
  auto* help = Named(new QPushButton("Help", PanelButtons), "btn_help");
  // The button goes through Action1, so with entry 0 a click does nothing. Each call adds another
  // button, so call this once per dialog.
  connect(help, &QPushButton::clicked, Action1, &QAction::trigger);
  if (auto* column = qobject_cast<QBoxLayout*>(PanelButtons->layout())) column->insertWidget(2, help);
}

void PreviewDialogFrame::FormShow() {
  TfrmDefaultDialog::FormShow();
  EndCapture();
  editing_ = false;
  currentItem_ = 0;
  ShowItem();
}

void PreviewDialogFrame::FormClose() {
  TfrmDefaultDialog::FormClose();
  EndCapture();  // the field keeps the last colour it showed
}

bool PreviewDialogFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    // field is null for a watched object that is no line edit; null is not a key in the map, so
    // such events pass on.
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto found = colourFields_.find(field);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (found != colourFields_.end() && (mouse->modifiers() & Qt::ControlModifier)) {
      StartCapture(field, found->second.first, found->second.second);
      // Taking the event keeps this release from the line edit; the capture ends at the next
      // release, which reaches mouseReleaseEvent.
      return true;
    }
  }
  return TfrmDefaultDialog::eventFilter(watched, event);
}

void PreviewDialogFrame::StartCapture(QLineEdit* target, int kind, int tag) {
  if (Capturing() || !target) return;  // a second Ctrl+click while capturing is ignored
  captureTarget_ = target;
  captureKind_ = kind;
  captureTag_ = tag;
  QApplication::setOverrideCursor(Qt::PointingHandCursor);
  // The capture begins at a button release, so the moves that follow have no button held, and Qt
  // reports those just with tracking on.
  setMouseTracking(true);
  if (isVisible()) grabMouse();  // moves and the release anywhere come to the dialog
}

void PreviewDialogFrame::TrackCapture(const QPoint& globalPosition) {
  TColor colour = clNone;
  // Where no pixel can be read the field keeps its last colour. An equal colour is not set again,
  // as moves arrive in quick succession.
  if (!pixels_->PixelAt(globalPosition, colour)) return;
  QLineEdit* field = CaptureTarget(captureKind_, captureTag_);
  if (field && colour != ColorEditColor(field)) SetColorEdit(field, colour, false);
}

void PreviewDialogFrame::EndCapture() {
  // FormShow, FormClose and the destructor call this whether or not a capture runs; the return
  // keeps them from restoring a cursor that was not set here.
  if (!Capturing()) return;
  captureTarget_ = nullptr;
  if (QWidget::mouseGrabber() == this) releaseMouse();
  setMouseTracking(false);
  QApplication::restoreOverrideCursor();
}

void PreviewDialogFrame::mouseMoveEvent(QMouseEvent* event) {
  if (Capturing()) TrackCapture(event->globalPosition().toPoint());
  TfrmDefaultDialog::mouseMoveEvent(event);
}

void PreviewDialogFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (!Capturing()) return TfrmDefaultDialog::mouseReleaseEvent(event);
  TrackCapture(event->globalPosition().toPoint());
  const int kind = captureKind_, tag = captureTag_;
  // The grab ends before CaptureFinished, so an override can open a dialog or start another
  // capture.
  EndCapture();
  CaptureFinished(kind, tag);
}

}  // namespace vlm::props
