// "Keywords": the words of the current page, the most frequent first, to be
// checked as the page's meta keywords.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QListWidget;
class QSpinBox;

namespace vlm {

class Tfrm_keywords : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // PageText: the page's words as EditorDocumentText gives them.
  Tfrm_keywords(const std::string& pageText, QWidget* parent = nullptr);

  // Lists the page's words of at least the spinner's length, none checked.
  void BuildWordList();
  // The checked words joined with ", ".
  std::string CheckedKeywords() const;

  QListWidget* list_keywords;
  QSpinBox* se_minlength;

 private:
  std::string lowerText_;
};

// Opens the dialog on the page in the page editor; OK stores the checked
// words as the current page's meta keywords.
void ShowKeywordsDialog(QWidget* owner);

}  // namespace vlm
