// Find and replace in the current page editor, as the editor's find and
// replace dialogs drive them: messages when nothing is found and the count
// of replacements.
#pragma once
#include <string>

namespace vlm {

// What the search needs of an editor; the page editor host adapts its
// editor to it.
class PageSearchTarget {
 public:
  virtual ~PageSearchTarget() = default;
  // Finds and selects the next match from the caret (EditorSearchOption flags).
  virtual bool SearchText(const std::string& text, unsigned searchOptions) = 0;
  virtual std::string SelectedText() const = 0;
  virtual bool ReplaceSelection(const std::string& text) = 0;
};

// Find of the find-and-replace dialog ("Search string not found") or of the
// plain find dialog ("String not found"); FindOptions are the dialog's.
bool FindInPage(PageSearchTarget& editor, const std::string& text, unsigned findOptions, bool plainDialog);
// Replaces the selection when it is the search text, then finds the next one.
bool ReplaceInPage(PageSearchTarget& editor, const std::string& text, const std::string& replacement,
                   unsigned findOptions);
// Replaces every match and reports "There were %d replacements".
int ReplaceAllInPage(PageSearchTarget& editor, const std::string& text, const std::string& replacement,
                     unsigned findOptions);

}  // namespace vlm
