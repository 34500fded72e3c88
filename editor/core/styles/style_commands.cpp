/*
 * Turns tool bar choices into style numbers and applies them through the editor. Each command
 * first makes sure something is selected: the word for text styles, the current item for paragraph
 * styles. Headings and alignment then depend on whether the selection spans several items and
 * holds a heading.
 */
#include "editor/core/styles/style_commands.h"

#include <algorithm>

#include "content/core/writer/writer_utils.h"

namespace vlm::editor {
namespace {

// Whether the paragraphs the selection touches hold a heading; the justified
// h6 does not count, as the heading commands always had it.
bool SelectionHoldsHeading(const IEditor& editor) {
  const Selection& sel = editor.selection();
  const richdoc::Document& doc = editor.currentDocument();
  // The anchor may lie behind the caret after a backward selection, so the ends are put in order
  // first.
  const int from = std::min(sel.anchor.item, sel.caret.item), to = std::max(sel.anchor.item, sel.caret.item);
  for (int i = from; i <= to && i < doc.count(); ++i) {
    const int para = doc.item(i).paraStyle;
    if (para >= kFirstHeadingParaStyle && para < kLastHeadingParaStyle) return true;
  }
  return false;
}

bool WithinOneItem(const IEditor& editor) {
  const Selection& sel = editor.selection();
  // Selected cells never count as one item, even though both ends may name the same table.
  return !sel.cells && sel.anchor.item == sel.caret.item;
}

void SelectCurrentItemWhenNone(IEditor& editor) {
  if (!editor.HasSelection()) editor.SelectItem();
}

}  // namespace

bool ApplyTextStyleToSelection(IEditor& editor, const TextStyleChoice& choice) {
  if (!editor.HasSelection()) editor.SelectWord();
  const richdoc::StyleSheet& sheet = *editor.document().styles();
  // The number is worked out for each current style, so links and plain text in one selection keep
  // their difference.
  return editor.RestyleText([&](int current) {
    bool isLink = false;
    return CalcTextStyleNo(sheet, choice.group, choice.kind, current, choice.bold, choice.italic, isLink);
  });
}

void ApplyHeadingStyle(IEditor& editor, int alignment, int level, bool link) {
  UndoGroupGuard group(editor, "head_style");
  SelectCurrentItemWhenNone(editor);
  // Headings lie in blocks of six per alignment: level 2 centered is 2 + 5 + 6 = 13.
  const int para = level == 0 ? alignment : level + 5 + 6 * alignment;
  const int text = level == 0 ? (link ? kLinkVariant : 0) : HeadingLinkStyleNo(level + 5);
  if (level == 0 && !WithinOneItem(editor) && !SelectionHoldsHeading(editor)) {
    editor.ApplyParaStyle(alignment);
    return;
  }
  editor.ApplyParaStyle(para);
  editor.ApplyTextStyle(text);
}

void ApplyCustomParaStyle(IEditor& editor, int alignment, int baseStyleNo) {
  UndoGroupGuard group(editor, "head_style");
  SelectCurrentItemWhenNone(editor);
  editor.ApplyParaStyle(baseStyleNo + alignment);
}

void ApplyParagraphAlignment(IEditor& editor, int alignment, int comboIndex) {
  SelectCurrentItemWhenNone(editor);
  UndoGroupGuard group(editor, "para_style");
  // Needs the matching ResumeUpdates below, so do not return in between.
  editor.SuspendUpdates();
  // Decided before any paragraph is restyled, since restyling could remove the headings it looks
  // for.
  const bool keepHeadings =
      !WithinOneItem(editor) && ((comboIndex >= 1 && comboIndex <= 6) || SelectionHoldsHeading(editor));
  editor.RestyleParagraphs([&](int current) {
    // A level 3 heading set to the right becomes 3 + 5 + 12 = 20, whatever level comboIndex names.
    if (keepHeadings && IsHeadingParaStyle(current)) return HeadingLevelOfStyle(current) + 5 + 6 * alignment;
    return ParaStyleForCombo(comboIndex, alignment);
  });
  editor.ResumeUpdates();
}

}  // namespace vlm::editor
