// The text and paragraph style commands of the page editor and the mini
// editors: a text-style group with bold, italic and link variants applied to
// a selection (table cells included), headings and custom paragraph styles
// with the alignment of the tool bar.
#pragma once

#include "editor/core/api/editor.h"
#include "editor/core/styles/style_groups.h"

namespace vlm::editor {

// What the tool bar says when a text style is applied.
struct TextStyleChoice {
  int kind = kStyleChosen;  // TextStyleKind
  int group = 0;            // GetTextStyleGroupFromCombo of the combo
  bool bold = false, italic = false;
};

// Without a selection the word at the caret is selected; with still none the
// style becomes the typing style. Every selected text item takes the group's
// variant, keeping its link; one undo step. True when something changed.
bool ApplyTextStyleToSelection(IEditor& editor, const TextStyleChoice& choice);

// Level 0: the plain paragraph of the alignment with text style 0 (4 with
// the link button down); 1-6: the heading paragraph and heading text style.
// Without a selection the current item is selected. A selection over several
// items without headings and level 0 changes only the paragraph style.
void ApplyHeadingStyle(IEditor& editor, int alignment, int level, bool link);

// The custom paragraph style BaseStyleNo + alignment; text styles stay.
void ApplyCustomParaStyle(IEditor& editor, int alignment, int baseStyleNo);

// The alignment buttons: the paragraph-combo entry with a new alignment.
// Over several paragraphs holding headings, each heading keeps its level.
void ApplyParagraphAlignment(IEditor& editor, int alignment, int comboIndex);

}  // namespace vlm::editor
