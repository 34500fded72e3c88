// The page editor as the target of the find and replace commands: its own
// text search, selection and replacement.
#pragma once
#include "editor/core/api/editor.h"
#include "shell/core/ribbon/find_in_page.h"

namespace vlm {

class EditorPageSearch final : public PageSearchTarget {
 public:
  explicit EditorPageSearch(editor::IEditor& editor) : editor_(editor) {}
  bool SearchText(const std::string& text, unsigned searchOptions) override;
  std::string SelectedText() const override { return editor_.SelectedText(); }
  bool ReplaceSelection(const std::string& text) override { return editor_.ReplaceSelection(text); }

 private:
  editor::IEditor& editor_;
};

}  // namespace vlm
