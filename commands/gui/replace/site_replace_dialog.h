// The "Replace" dialog: sets one column of many page records to a new value,
// in all records, where it is empty or where it holds a search value,
// optionally in one menu only; for the page content it replaces the text on
// each page in the page editor. Modal; asks before anything changes.
#pragma once
#include <vector>

#include "commands/core/replace/replace_request.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace vlm {

class NumberKeyFilter;

class SiteReplaceDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit SiteReplaceDialog(QWidget* parent);

  // The request the controls describe.
  ReplaceRequest Request() const;

  QComboBox* cb_field;
  QComboBox* cb_category;
  QRadioButton* rb_wherevalue;
  QRadioButton* rb_allrecords;
  QRadioButton* rb_whereempty;
  QPlainTextEdit* mm_search;
  QComboBox* cb_searchyesno;
  QDateEdit* de_search;
  QRadioButton* rb_value;
  QRadioButton* rb_fromfield;
  QComboBox* cb_sourcefield;
  QRadioButton* rb_clear;
  QPlainTextEdit* mm_replace;
  QComboBox* cb_replaceyesno;
  QDateEdit* de_replace;
  QRadioButton* rb_add;
  QRadioButton* rb_replace;
  QRadioButton* rb_replacesearch;
  QCheckBox* cb_widgets;
  QProgressBar* progress;

 private:
  void ConfigureForField();
  void UpdateConditionControls();
  void RunReplace();
  const OfferedField& Target() const;

  std::vector<OfferedField> fields_;
  std::vector<OfferedField> sources_;
  NumberKeyFilter* searchKeys_;
  NumberKeyFilter* replaceKeys_;
};

// "Replace" of the main window: modal over it, while a project is bound.
void ShowSiteReplace(QWidget* mainWindow);

}  // namespace vlm
