/*
 * Runs the find command's text search on the wrapped editor through editor::Find.
 */
#include "shell/core/page_editor/editor_page_search.h"

#include "editor/core/find/text_find.h"

namespace vlm {

bool EditorPageSearch::SearchText(const std::string& text, unsigned searchOptions) {
  return editor::Find(editor_, text, searchOptions);
}

}  // namespace vlm
