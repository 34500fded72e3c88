// "New Page": the page's kind and layout with its preview, name, menu, file
// name and folder, and its place in the dialog's copy of the page tree. "Ok"
// adds one page and closes; "Add More" adds one and stays open.
#pragma once
#include <QDialog>
#include <memory>

#include "site/core/dialogs/new_page_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vlm {

class PageTreeView;

class Tfrm_web_newpage : public QDialog {
  Q_OBJECT
 public:
  // PresetLayout: a layout file chosen by the opener ("ContentBuilder.r00").
  Tfrm_web_newpage(std::unique_ptr<NewPageModel> model, int presetKind, const std::string& presetLayout,
                   QWidget* parent = nullptr);
  ~Tfrm_web_newpage() override;

  NewPageModel& Model() { return *model_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QComboBox* cmb_pagetype;
  QComboBox* cmb_Template;
  QLabel* ima_preview;
  QLabel* lab_description;
  QToolButton* btn_template_up;
  QToolButton* btn_templateDown;
  QLineEdit* ed_menuName;
  QLineEdit* ed_category;
  QLineEdit* ed_filename;
  QLabel* lab_filename;
  QComboBox* cmb_folder;
  QLabel* lab_folder;
  QPushButton* btn_addDirectory;
  QPushButton* btn_addMenu;
  PageTreeView* TreeFields_newPage;
  QPushButton* btn_Ok;
  QPushButton* btn_AddMore;
  QPushButton* btn_Cancel;

  void ShowModel();
  void ShowLayout();
  void Add(bool ok);
  void AskMenu();
  void AskFolder();

  std::unique_ptr<NewPageModel> model_;
  bool showing_ = false;
};

// Opens the dialog for the open project (kind above 0: preset); after "Ok"
// the main window's folders follow and the site is built when the languages
// changed, else the page table's backup is written. True after "Ok".
bool ShowNewPageDialog(int kind, const std::string& presetLayout = "", bool fromLivePages = false);

}  // namespace vlm
