// Replacing a text on the page in the editor: every hit of the text (with
// the hit's link kept), and inside the parameters of the page's objects.
#pragma once
#include <string>

#include "editor/core/api/editor.h"

namespace vlm {

struct EditorReplaceRules {
  // A UTF-8 project replaces every hit forward, letters A-Z without case;
  // other projects replace whole words only, searching backward.
  bool projectUtf8 = true;
};

// Counts the hits replaced; all in one undo step.
int ReplaceTextInEditor(editor::IEditor& editor, const std::string& search, const std::string& replacement,
                        const EditorReplaceRules& rules);

// Replaces the escaped search text inside every object's parameters (in
// table cells too) by the escaped replacement; counts the changed objects.
int ReplaceInObjectTags(editor::IEditor& editor, const std::string& search, const std::string& replacement);

}  // namespace vlm
