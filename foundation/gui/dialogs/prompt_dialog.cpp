/*
 * Builds one dialog that holds the controls of several prompts, with the inputs hidden, so that a
 * prompt routine shows just the ones it needs before running it. The OK button and Enter both end
 * in btn_OkClick, which checks the visible inputs and closes the dialog or leaves it open. Key
 * presses reach HandleKey by two ways, an event filter on the inputs and the dialog's own
 * keyPressEvent. Used names, texts and visibility have to be set before the dialog runs, because
 * the checks and the final size depend on them.
 */
#include "foundation/gui/dialogs/prompt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/web/charsets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/open_project_link.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/dialogs/prompts.h"
#include "foundation/gui/dialogs/task_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {
namespace {

// Rows of the input grid; a row whose widgets are all hidden takes no room.
enum Row { kRowMain, kRowOptions, kRowSite, kRowCheck };

// The parent widget owns the label and deletes it.
QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// Laid out by Qt layouts sized from the font, so no caption is cut off at
// larger fonts; the designed size stays the initial size where it fits.
TmyMsgDlg::TmyMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("myMsgDlg");
  panel_left = Named(new QWidget(this), "panel_left");
  panel_right = Named(new QWidget(this), "panel_right");
  panel_right->setMinimumWidth(64);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Stretch 1 gives spare width to the content panel, so the button column stays narrow.
  layout->addWidget(panel_left, 1);
  layout->addWidget(panel_right);

  label_what = Named(new QLabel(panel_left), "label_what");
  label_what->setWordWrap(true);
  label_what->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lab_1 = Caption(panel_left, "lab_1", "Menu Name");
  lab_2 = Caption(panel_left, "lab_2", "Folder");
  lab_3 = Caption(panel_left, "lab_3", "Menu Name");
  ed_mainedit = Named(new QLineEdit(panel_left), "ed_mainedit");
  ed_mainedit->setMinimumWidth(235);
  cmb_options = Named(new QComboBox(panel_left), "cmb_options");
  // Callers with their own options clear this list first; AskNameSiteCharset keeps it and hands
  // back the item index, so the order matters.
  for (const CharsetChoice& choice : CharsetChoices()) cmb_options->addItem(choice.itemText);
  btn_addDirectory = Named(new QToolButton(panel_left), "btn_addDirectory");
  btn_addDirectory->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  btn_addDirectory->setToolTip("Add New Directory to website structure and apply it to current page.");
  ed_sitename = Named(new QLineEdit(panel_left), "ed_sitename");
  chBox = Named(new QCheckBox(panel_left), "chBox");
  cmb_presets = Named(new QComboBox(panel_left), "cmb_presets");
  // This also creates the combo box's line edit, which the event filter loop below needs to exist.
  cmb_presets->setEditable(true);
  // An explicit hide() keeps these hidden when the dialog shows, and makes isVisibleTo() false for
  // them until a prompt calls show().
  for (QWidget* w : std::initializer_list<QWidget*>{lab_1, lab_2, lab_3, ed_mainedit, cmb_options, btn_addDirectory,
                                                    ed_sitename, chBox, cmb_presets})
    w->hide();

  auto* options = new QHBoxLayout;
  options->setContentsMargins(0, 0, 0, 0);
  options->addWidget(cmb_options, 1);
  options->addWidget(btn_addDirectory);
  inputs_ = new QGridLayout;
  inputs_->setColumnStretch(1, 1);
  inputs_->addWidget(lab_1, kRowMain, 0);
  inputs_->addWidget(ed_mainedit, kRowMain, 1);
  // Shares its cell with ed_mainedit, so a prompt may show one of the two but not both.
  inputs_->addWidget(cmb_presets, kRowMain, 1);
  inputs_->addWidget(lab_2, kRowOptions, 0);
  inputs_->addLayout(options, kRowOptions, 1);
  inputs_->addWidget(lab_3, kRowSite, 0);
  inputs_->addWidget(ed_sitename, kRowSite, 1);
  inputs_->addWidget(chBox, kRowCheck, 0, 1, 2);
  auto* left = new QVBoxLayout(panel_left);
  left->setContentsMargins(8, 4, 4, 4);
  // The message takes the spare height, which keeps the input rows together at the bottom.
  left->addWidget(label_what, 1);
  left->addLayout(inputs_);

  btn_Ok = Named(new QPushButton("Yes", panel_right), "btn_Ok");
  btn_cancel = Named(new QPushButton("No", panel_right), "btn_cancel");
  // Enter belongs to the edits (they run the OK action); no button is default.
  btn_Ok->setAutoDefault(false);
  btn_cancel->setAutoDefault(false);
  auto* right = new QVBoxLayout(panel_right);
  right->setContentsMargins(3, 5, 3, 5);
  right->setSpacing(1);
  right->addWidget(btn_Ok);
  right->addWidget(btn_cancel);
  right->addStretch(1);

  connect(btn_Ok, &QPushButton::clicked, this, &TmyMsgDlg::btn_OkClick);
  // Calls done() directly, since reject() would end with mrCancel instead.
  connect(btn_cancel, &QPushButton::clicked, this, [this] { done(mrNo); });
  connect(btn_addDirectory, &QToolButton::clicked, this, &TmyMsgDlg::btn_addDirectoryClick);
  // Enter confirms and Escape cancels wherever the focus is, also in the
  // combo boxes, whose own Enter would add the typed text as an item.
  cmb_presets->setInsertPolicy(QComboBox::NoInsert);
  for (QWidget* input : std::initializer_list<QWidget*>{ed_mainedit, ed_sitename, cmb_options, cmb_presets,
                                                        cmb_presets->lineEdit(), chBox, btn_addDirectory})
    input->installEventFilter(this);

  resize(385, 129);
}

// Moves the edit to the cell that also holds cmb_options and btn_addDirectory, so those two must
// stay hidden. removeWidget() takes it out of the layout without deleting it.
void TmyMsgDlg::PutSiteNameOnOptionsRow() {
  inputs_->removeWidget(ed_sitename);
  inputs_->addWidget(ed_sitename, kRowOptions, 1);
}

// CRLF is replaced before LF so that one line end gives one bar: "a\r\nb\nc" becomes "a|b|c". An
// empty text switches the used-name check off.
void TmyMsgDlg::SetUsedNames(const QString& lines) {
  QString list = lines;
  list.replace("\r\n", "|").replace('\n', '|');
  usedNames_ = list.toStdString();
}

void TmyMsgDlg::btn_OkClick() {
  // isVisibleTo(this) tells whether a prompt has shown the control, so hidden empty inputs do not
  // block OK. AskChoice shows neither name input and therefore passes at once.
  const bool editShown = ed_mainedit->isVisibleTo(this);
  if ((editShown && ed_mainedit->text().trimmed().isEmpty()) ||
      (cmb_presets->isVisibleTo(this) && cmb_presets->currentText().trimmed().isEmpty())) {
    TaskMessage(this, "Please define name!", kIconNone);
    return;
  }
  if (!usedNames_.empty()) {
    // usedNames_ is joined with bars, so the lookup has to run with that separator.
    ScopedFieldSeparator bars('|');
    if (FindField(usedNames_, ed_mainedit->text().toStdString()) > 0) {
      TaskMessage(this, "Name already used!", kIconNone);
      return;
    }
  }
  done(mrOk);
}

// Opens a second prompt on top of this one. The existing subfolders are passed as used names, so
// that prompt refuses them itself; cancelling it leaves everything unchanged.
void TmyMsgDlg::btn_addDirectoryClick() {
  const std::string webFolder = openProjectLink().WebFolder();
  if (webFolder.empty()) return;
  const QString used = QString::fromStdString(ListSubfolders(webFolder, "", ""));
  const QString name = AskName("New directory?", used, "").toLower();
  if (name.isEmpty()) return;
  // The answer names one folder inside the web folder, never a path.
  if (!IsPlainFolderName(name.toStdString())) {
    TaskMessage(this,
                "\"" + name +
                    "\" is not a folder name. Please type one name without \"/\", \"\\\" "
                    "or a leading \".\".",
                kIconWarning);
    return;
  }
  try {
    // The name is appended directly, so the web folder's path has to end in a separator: "site/"
    // and "img" give "site/img/". On failure the list stays as it was.
    MakeFolder(webFolder + name.toStdString() + "/");
  } catch (const FileError& error) {
    TaskMessage(this, QString::fromStdString(error.what()), kIconError);
    return;
  }
  cmb_options->addItem(name);
  cmb_options->model()->sort(0);
  // Sorting may have moved the new item, so its index is looked up by text.
  cmb_options->setCurrentIndex(cmb_options->findText(name));
}

// QDialog's close event calls reject(), so this covers the close box too; the base version would
// end with 0.
void TmyMsgDlg::reject() { done(mrCancel); }

// True tells the caller to consume the key, even when btn_OkClick refused the input and the dialog
// stays open.
bool TmyMsgDlg::HandleKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    btn_OkClick();
    return true;
  }
  if (event.key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return false;
}

// Runs before the watched control sees the event. Returning true keeps Enter and Escape from it,
// so Enter on btn_addDirectory confirms the dialog instead of pressing that button.
bool TmyMsgDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

// The OK and cancel buttons carry no filter; keys they leave unhandled travel up to the dialog and
// arrive here.
void TmyMsgDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(*event)) QDialog::keyPressEvent(event);
}

// Takes the larger value in each direction and never shrinks: 385 x 129 with a hint of 300 x 180
// becomes 385 x 180.
void TmyMsgDlg::showEvent(QShowEvent* event) {
  // The routines fill the texts after construction: grow to fit them.
  resize(size().expandedTo(sizeHint()));
  QDialog::showEvent(event);
}

}  // namespace vlm
