// The HTML code widget's dialog: the HTML the widget puts into the page.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QPlainTextEdit;

namespace vlm {

struct PluginEditorCall;

class TfrmHtmlCode : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TfrmHtmlCode(QWidget* parent = nullptr);
  QPlainTextEdit* memo_code;
};

// The editor entry: the dialog on the tag's code; on OK the tag of the new
// code, on Cancel the tag unchanged.
std::string EditHtmlCodeObject(const PluginEditorCall& call);

}  // namespace vlm
