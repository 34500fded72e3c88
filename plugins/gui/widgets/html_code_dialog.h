// The HTML code object's dialog: the HTML the object puts into the page,
// with word wrap, the "Not As Unicode" choice of UTF-8 projects, presets
// (the shipped htmlcode.ini and the user's), find and replace, the mini
// HTML editor, and a refusal of code that holds the page's own tags.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace vlm {

class PresetBar;
class MemoSearchDialog;
struct PluginEditorCall;

class TfrmHtmlCode : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TfrmHtmlCode(QWidget* parent = nullptr);
  ~TfrmHtmlCode() override;

  // Charset -1: the project writes UTF-8, and "Not As Unicode" is offered.
  void SetCharset(int charset);
  int Charset() const { return charset_; }
  // A preset's stored text into the code box, the site's address asked for
  // where it has "%SITE_URL%".
  void LoadPresetText(const std::string& stored);

  QPlainTextEdit* memo_code;
  QCheckBox* chb_wordwrap;
  QCheckBox* chb_notasuni;
  PresetBar* presets;
  QPushButton* btn_find;
  QPushButton* btn_replace;
  QPushButton* atb_edithtml;
  QPushButton* btn_cleanpagehtml;

 private:
  void Confirm();
  void EditWithEditor();
  void OpenSearch(bool replace);

  int charset_ = 0;
  MemoSearchDialog* search_ = nullptr;
};

// The editor entry: the dialog on the tag's code; on OK the tag of the new
// code, on Cancel the tag unchanged.
std::string EditHtmlCodeObject(const PluginEditorCall& call);

}  // namespace vlm
