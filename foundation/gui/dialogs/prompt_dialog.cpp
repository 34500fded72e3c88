#include "foundation/gui/dialogs/prompt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "foundation/core/web/charsets.h"
#include "foundation/core/text/fieldlist.h"
#include "foundation/core/files/file_error.h"
#include "foundation/core/files/folder_lists.h"
#include "foundation/core/files/folder_name.h"
#include "foundation/core/files/folders.h"
#include "foundation/core/files/open_project_link.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/dialogs/prompts.h"
#include "foundation/gui/dialogs/task_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {
namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text, int top) {
  auto* label = Place(new QLabel(text, parent), name, 8, top, 66, 17);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TmyMsgDlg::TmyMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("myMsgDlg");
  panel_left = new QWidget(this);
  panel_left->setObjectName("panel_left");
  panel_right = new QWidget(this);
  panel_right->setObjectName("panel_right");
  panel_right->setFixedWidth(64);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel_left, 1);
  layout->addWidget(panel_right);

  label_what = Place(new QLabel(panel_left), "label_what", 13, 4, 306, 121);
  label_what->setWordWrap(true);
  label_what->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lab_1 = Caption(panel_left, "lab_1", "Menu Name", 31);
  lab_2 = Caption(panel_left, "lab_2", "Folder", 54);
  lab_3 = Caption(panel_left, "lab_3", "Menu Name", 77);
  ed_mainedit = Place(new QLineEdit(panel_left), "ed_mainedit", 77, 28, 235, 22);
  cmb_options = Place(new QComboBox(panel_left), "cmb_options", 76, 52, 208, 20);
  for (const CharsetChoice& choice : CharsetChoices()) cmb_options->addItem(choice.itemText);
  btn_addDirectory = Place(new QToolButton(panel_left), "btn_addDirectory", 288, 51, 23, 22);
  btn_addDirectory->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  btn_addDirectory->setToolTip("Add New Directory to website structure and apply it to current page.");
  ed_sitename = Place(new QLineEdit(panel_left), "ed_sitename", 76, 74, 235, 22);
  chBox = Place(new QCheckBox(panel_left), "chBox", 76, 98, 233, 17);
  cmb_presets = Place(new QComboBox(panel_left), "cmb_presets", 77, 28, 235, 22);
  cmb_presets->setEditable(true);
  for (QWidget* w : std::initializer_list<QWidget*>{lab_1, lab_2, lab_3, ed_mainedit, cmb_options, btn_addDirectory,
                                                    ed_sitename, chBox, cmb_presets})
    w->hide();

  btn_Ok = Place(new QPushButton("Yes", panel_right), "btn_Ok", 3, 5, 58, 24);
  btn_cancel = Place(new QPushButton("No", panel_right), "btn_cancel", 3, 30, 58, 24);
  // Enter belongs to the edits (they run the OK action); no button is default.
  btn_Ok->setAutoDefault(false);
  btn_cancel->setAutoDefault(false);

  connect(btn_Ok, &QPushButton::clicked, this, &TmyMsgDlg::btn_OkClick);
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

void TmyMsgDlg::SetUsedNames(const QString& lines) {
  QString list = lines;
  list.replace("\r\n", "|").replace('\n', '|');
  usedNames_ = list.toStdString();
}

void TmyMsgDlg::btn_OkClick() {
  const bool editShown = ed_mainedit->isVisibleTo(this);
  if ((editShown && ed_mainedit->text().trimmed().isEmpty()) ||
      (cmb_presets->isVisibleTo(this) && cmb_presets->currentText().trimmed().isEmpty())) {
    TaskMessage(this, "Please define name!", kIconNone);
    return;
  }
  if (!usedNames_.empty()) {
    ScopedFieldSeparator bars('|');
    if (FindField(usedNames_, ed_mainedit->text().toStdString()) > 0) {
      TaskMessage(this, "Name already used!", kIconNone);
      return;
    }
  }
  done(mrOk);
}

void TmyMsgDlg::btn_addDirectoryClick() {
  const std::string webFolder = openProjectLink().WebFolder();
  if (webFolder.empty()) return;
  const QString used = QString::fromStdString(ListSubfolders(webFolder, "", ""));
  const QString name = AskName("New directory?", used, "").toLower();
  if (name.isEmpty()) return;
  // The answer names one folder inside the web folder, never a path.
  if (!IsPlainFolderName(name.toStdString())) {
    TaskMessage(this,
                "\"" + name + "\" is not a folder name. Please type one name without \"/\", \"\\\" "
                "or a leading \".\".",
                kIconWarning);
    return;
  }
  try {
    MakeFolder(webFolder + name.toStdString() + "/");
  } catch (const FileError& error) {
    TaskMessage(this, QString::fromStdString(error.what()), kIconError);
    return;
  }
  cmb_options->addItem(name);
  cmb_options->model()->sort(0);
  cmb_options->setCurrentIndex(cmb_options->findText(name));
}

void TmyMsgDlg::reject() { done(mrCancel); }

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

bool TmyMsgDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void TmyMsgDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(*event)) QDialog::keyPressEvent(event);
}

void TmyMsgDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The message grows with the form (anchored at its top and bottom).
  label_what->resize(label_what->width(), std::max(0, height() - 8));
}

}  // namespace vlm
