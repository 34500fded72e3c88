// The table import wizard: a delimited text file (CSV or TXT) becomes
// "import.txt" in the project folder in three steps: the source with its
// charset and delimiters, the fields to import, and their order with an
// optional sort field and a row of field names.
#pragma once
#include <string>
#include <vector>

#include "commands/core/tables/table_import.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace vlm {

class TfrmImp : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // ImportFile: where the rows go; charset: the project's (-1 UTF-8).
  TfrmImp(const std::string& importFile, int charset, QWidget* parent = nullptr);

  // What "Browse" does once a file is chosen: the preview and the delimiter guess.
  void SetSource(const std::string& fileName);
  void Next();
  void Previous();
  int Step() const;
  int ImportedRows() const { return imported_; }

 private:
  void ShowStep(int step);
  void ShowPreview();
  ImportDelimiters Delimiters() const;
  bool ReadFields();
  void FillOutputFields();
  bool WriteImportFile();

  // The controls; each one's object name is its member's name.
  QLineEdit* ed_source;
  QPushButton* btn_browse;
  QComboBox* cb_charset;
  QComboBox* cb_textdelimiter;
  QComboBox* cb_fielddelimiter;
  QCheckBox* chb_fieldnames;
  QPlainTextEdit* memo_preview;
  QListWidget* lst_fields;
  QListWidget* lst_order;
  QComboBox* cb_sortfield;
  QCheckBox* chb_includenames;
  QPushButton* btn_previous;
  QPushButton* btn_next;

  std::string importFile_;
  QStackedWidget* steps_;
  std::u16string source_;  // the escaped source text
  std::vector<std::u16string> names_;
  int imported_ = -1;
};

// Runs the wizard on the page editor's project; the rows written, or -1 when cancelled.
int RunTableImportWizard(const std::string& importFile, int charset, QWidget* parent);

}  // namespace vlm
