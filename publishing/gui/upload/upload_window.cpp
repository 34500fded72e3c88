/*
 * Runs an upload session from a window and shows what the session reports. Fill prepares the
 * target and the mirrors, enters the idle stage and shows the window; StartUpload then drives
 * session_ on the same thread, while its reports are put into the widgets. ApplyStage turns a
 * stage into the visibility and state of the controls. Some reports pump the event queue, so
 * clicks and close requests can arrive in the middle of a run; closeEvent therefore holds a close
 * back until StartUpload has finished.
 */
#include "publishing/gui/upload/upload_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <algorithm>

#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/window/upload_both.h"
#include "publishing/gui/upload/upload_list_model.h"
#include "shell/core/commands/site_address.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

constexpr const char* kCaption = "Vellomar Upload";
// StartUpload looks for this exact text as a whole log entry to tell a failed connection, and also
// shows it in the title. A change on one side alone would make such a run look finished.
constexpr const char* kNotConnected = " .... Not able to connect to server!";

// The window the user asked from: the active one, else the main window.
const QWidget* OpenedFrom(const QWidget& self) {
  // The window itself does not count as active here, since it would then be centred over itself.
  if (const QWidget* active = QApplication::activeWindow(); active && active != &self) return active;
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<const QMainWindow*>(top) && top->isVisible()) return top;
  return nullptr;
}

}  // namespace

UploadWindow::UploadWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("UploadWindow");
  // close() also deletes the window, by a posted event, so code still running in it can return
  // first.
  setAttribute(Qt::WA_DeleteOnClose);
  BuildWidgets();
  autoResume_->setChecked(WebIni() && WebIni()->FTP_AUTORESUME);
  // The box and the session each hold this setting, so the session is given the box's starting
  // value.
  session_.autoResume = autoResume_->isChecked();
}

UploadWindow::~UploadWindow() = default;

void UploadWindow::Fill(bool startAtOnce) {
  TWebIni& settings = *WebIni();
  info_->hide();
  model_->SetRows({});
  // The signals are blocked so that setting the choice in code is not taken for a choice by the
  // user.
  targetKind_->blockSignals(true);
  targetKind_->setCurrentIndex(settings.UPLOADTODIR ? 1 : 0);
  targetKind_->blockSignals(false);
  uploadKind_->blockSignals(true);
  uploadKind_->setCurrentIndex(0);
  uploadKind_->blockSignals(false);
  session_.uploadKind = 0;
  cleanUp_->setChecked(settings.SYNCHRONIZE);
  session_.cleanUpOrphans = settings.SYNCHRONIZE;
  // This has to come before FillMirrors: it ends in FillTargetTexts, which settles the target
  // index that decides whether the mirror panel is shown.
  Rebuild([this] { session_.PrepareTarget("", "", false); });
  FillMirrors();
  SetProjectStage(kStageUploading);
  // Bytes are divided by 1024 * 1024, so 1572864 is shown as "1.50 Mb".
  const double megabytes = static_cast<double>(GetFolderSize(settings.ProjectFolder() + "web/", true)) / 1048576;
  buildServices().ShowStatus(3, "Local Site Size: " + QString::number(megabytes, 'f', 2).toStdString() + " Mb");
  ApplyStage(UploadWindowStage::kIdle);
  setWindowTitle(kCaption);
  // A window of its own, which no window manager need place well: it first
  // opens over the window it was asked from, later where the user left it.
  if (!placed_) {
    if (const QWidget* over = OpenedFrom(*this)) CentreOver(*this, over->frameGeometry());
    placed_ = true;
  }
  show();
  raise();
  upload_->setFocus();
  // Lets the window be drawn before an upload that starts at once takes over the thread.
  QCoreApplication::processEvents();
  if (startAtOnce) StartUpload();
}

// Runs a piece of session work with the two choice boxes disabled and busy_ set, which makes
// StartUpload return at once. The target texts are refreshed afterwards because the work may have
// changed the settings they show.
void UploadWindow::Rebuild(const std::function<void()>& work) {
  busy_ = true;
  targetKind_->setEnabled(false);
  uploadKind_->setEnabled(false);
  work();
  FillTargetTexts();
  targetKind_->setEnabled(true);
  uploadKind_->setEnabled(true);
  busy_ = false;
}

void UploadWindow::FillTargetTexts() {
  const TWebIni& settings = *WebIni();
  targetKind_->blockSignals(true);
  targetKind_->setItemText(0, Q("FTP Account (" + settings.FTPHOST + "/" + settings.FTPHOSTSUBDIR + ")"));
  targetKind_->setItemText(1, Q("Local Folder (" + settings.UPLOADTODIR_DIR + ")"));
  // The setting for both targets is tested first and wins: with UPLOADTOBOTH and UPLOADTODIR both
  // set, the index is 2.
  targetKind_->setCurrentIndex(settings.UPLOADTOBOTH ? 2 : settings.UPLOADTODIR ? 1 : 0);
  targetKind_->blockSignals(false);
}

void UploadWindow::FillMirrors() {
  // Adding items and setting their boxes emits change signals; this flag makes MirrorItemChanged
  // ignore them while the list is filled.
  fillingMirrors_ = true;
  mirrorList_->clear();
  session_.mirrorsText = kEmptyMirrors;
  const std::vector<std::string> names = ReadMirrorList(WebIni()->ProjectFolder(), session_.mirrorsText);
  if (names.empty()) session_.mirrorsText.clear();
  const auto add = [this](const std::string& name, bool checked) {
    auto* item = new QListWidgetItem(Q(name), mirrorList_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  };
  // The main account takes row 0, ahead of the mirrors, and MirrorItemChanged relies on that
  // position. Without mirrors the list stays empty.
  if (!names.empty()) add("Main FTP", true);
  session_.mainAccountChecked = true;
  for (const std::string& name : names)
    add(name, ParseBoolExpr(MirrorValue(MirrorBlock(session_.mirrorsText, name), "FTPINCLUDE")));
  // Mirrors belong to the FTP target, so the panel is hidden for a local folder and for both
  // targets.
  mirrorPanel_->setVisible(!names.empty() && targetKind_->currentIndex() == 0);
  fillingMirrors_ = false;
}

void UploadWindow::MirrorItemChanged(QListWidgetItem* item) {
  if (fillingMirrors_) return;
  const bool checked = item->checkState() == Qt::Checked;
  // Row 0 is the main account, kept as a flag in the session. A mirror's choice is written into
  // the mirrors text under its name, so the item's text must stay the plain name.
  if (mirrorList_->row(item) == 0)
    session_.mainAccountChecked = checked;
  else
    session_.mirrorsText = SetMirrorInclude(session_.mirrorsText, item->text().toStdString(), checked);
}

// Runs the whole upload before returning. A second call during a run or a rebuild does nothing,
// which matters because events are processed while the run is under way.
void UploadWindow::StartUpload() {
  if (busy_ || Uploading()) return;
  if (stage_ == UploadWindowStage::kListEdited) {
    const bool go = AskYesNo("Upload list is changed, but changes are not applied! Continue without applying changes?");
    raise();
    activateWindow();
    if (!go) return;
  }
  log_->clear();
  TWebIni& settings = *WebIni();
  const bool both = targetKind_->currentIndex() == 2;
  const bool local = settings.UPLOADTODIR;
  const bool targetSet = local ? !settings.UPLOADTODIR_DIR.empty() : !settings.FTPHOST.empty();
  // With a single target, the run needs that target set and either files to send or orphans to
  // clean up. With 0 files and cleanUpOrphans on it still runs; with both targets the check is
  // left out.
  const bool runs = both || (targetSet && (session_.counters().filesToUpload > 0 || session_.cleanUpOrphans));
  if (!runs) {  // the session says why nothing is sent
    session_.Upload(local);
    return;
  }
  // Cleared before the run, as a close request during it may set the flag again.
  closeAfterRun_ = false;
  info_->show();
  ApplyStage(UploadWindowStage::kUploading);
  if (both)
    UploadToBothTargets(session_);
  else
    session_.Upload(local);
  const auto& log = session_.log();
  const bool connected = std::find(log.begin(), log.end(), kNotConnected) == log.end();
  setWindowTitle(QString(kCaption) + (connected ? " .... Finished" : kNotConnected));
  // The stage must leave kUploading before the close below, or closeEvent would treat the run as
  // still active and ask again.
  ApplyStage(UploadWindowStage::kFinished);
  // ApplyStage sets this button's visibility but not whether it is enabled, so that is decided
  // here after each run.
  preview_->setEnabled(connected);
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
  // Carries out the close that closeEvent put off. The deletion is posted, so this function still
  // returns on a living window.
  if (closeAfterRun_) close();
}

// Returns true if the user agreed to stop. The run has not ended by then: the session is told to
// cancel, and StartUpload finishes in its own time.
bool UploadWindow::AskCancel() {
  if (!AskYesNo("Exit?")) return false;
  session_.Cancel();
  ShowInfo("Upload Process Cancelled ..., finishing action please wait");
  close_->setEnabled(true);
  return true;
}

void UploadWindow::closeEvent(QCloseEvent* event) {
  if (Uploading()) {
    // Freeing the window mid-transfer would pull the session from under the
    // run: the run stops at the next file and the window closes after it.
    if (AskCancel()) closeAfterRun_ = true;
    // The event is refused whatever the answer. After No the run simply goes on and the window
    // stays open.
    event->ignore();
    return;
  }
  session_.Close();
  buildServices().ShowTemplateCaption();
  event->accept();
}

void UploadWindow::CloseWindow() {
  uploadKind_->setCurrentIndex(0);
  close();
}

// Opens several addresses for the indexer, otherwise the site's own address if there is one. The
// window closes afterwards even when no address was found.
void UploadWindow::Preview(bool indexer) {
  const TWebIni& settings = *WebIni();
  std::vector<std::string> addresses;
  if (indexer)
    addresses = PreviewAddresses(settings, session_.mirrorsText);
  else if (const std::string site = SiteAddress(settings); !site.empty())
    addresses.push_back(site);
  for (const std::string& address : addresses) urlOpener().OpenUrl(address);
  close();
}

void UploadWindow::ApplyStage(UploadWindowStage stage) {
  stage_ = stage;
  const UploadWindowParts& parts = PartsOf(stage);
  targetArea_->setVisible(parts.targetArea);
  apply_->setVisible(parts.applyButton);
  upload_->setVisible(parts.uploadButton);
  close_->setEnabled(parts.closeEnabled);
  cancel_->setVisible(parts.cancelButton);
  changeAccount_->setVisible(parts.changeAccount);
  preview_->setVisible(parts.previewButton);
  grid_->setVisible(parts.grid);
  // The current file stays visible during an upload even if that stage hides the grid.
  currentFile_->setVisible(parts.grid || stage == UploadWindowStage::kUploading);
}

// --- What the session shows.

void UploadWindow::ShowStatus(int panel, const std::string& text) {
  // There are four panels, 0 to 3; text for another number is dropped.
  if (panel >= 0 && panel < 4) panels_[panel]->setText(Q(text));
}

void UploadWindow::ShowInfo(const std::string& text) { info_->setText(Q(text)); }

void UploadWindow::ShowRows(const std::vector<FUploadEntry>& entries) { model_->SetRows(entries); }

void UploadWindow::ShowRowState(int row, const std::string& state) {
  model_->SetState(row, state);
  // The run occupies the thread, so events are processed here to redraw the row and let a click on
  // cancel or close get through.
  QCoreApplication::processEvents();
}

void UploadWindow::ShowCurrentRow(int row) {
  // Remembered for ShowFileProgress, which receives byte counts but no row.
  currentRow_ = row;
  model_->SetCurrent(row, 0);
  if (row >= 0 && row < model_->rowCount()) {
    const FUploadEntry& entry = model_->Row(row);
    currentFile_->setText(QString::number(entry.size) + " bytes  " + Q(entry.path));
    grid_->scrollTo(model_->index(row, 0));
  }
  QCoreApplication::processEvents();
}

void UploadWindow::ShowFileProgress(std::int64_t sent, std::int64_t size) {
  // An empty file has no share to show, and the check also prevents a division by zero.
  if (size <= 0) return;
  // Multiplying first keeps the whole-number percentage: 512 of 2048 bytes gives 25. The cap holds
  // it at 100 if more bytes are reported than the size.
  model_->SetCurrent(currentRow_, static_cast<int>(std::min<std::int64_t>(100, sent * 100 / size)));
  currentFile_->setText(QString::number(size) + " bytes  " + QString::number(sent) + " / " + QString::number(size));
}

void UploadWindow::ShowProgress(int position, int maximum) {
  // A maximum of 0 would turn the bar into Qt's busy indicator, so it is at least 1 and an empty
  // job shows 0 of 1.
  progress_->setMaximum(std::max(maximum, 1));
  progress_->setValue(std::clamp(position, 0, std::max(maximum, 1)));
  if (Uploading()) QCoreApplication::processEvents();
}

void UploadWindow::ShowApply(bool visible) {
  // Other stages ignore the request, so a report during or after a run cannot bring back the
  // editing controls.
  if (stage_ == UploadWindowStage::kIdle || stage_ == UploadWindowStage::kListEdited)
    ApplyStage(visible ? UploadWindowStage::kListEdited : UploadWindowStage::kIdle);
}

void UploadWindow::AddLogLine(const std::string& line) {
  log_->appendPlainText(QTime::currentTime().toString("HH:mm:ss") + "  " + Q(line));
}

bool UploadWindow::eventFilter(QObject* watched, QEvent* event) {
  // Shift with a double click on the log marks all files as sent, except during a run. The
  // viewport is watched because a scroll area receives its mouse events there. Returning true
  // keeps the double click from also selecting a word.
  if (watched == log_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier) && !Uploading()) {
    Rebuild([this] { session_.MarkAllAsSent(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vlm
