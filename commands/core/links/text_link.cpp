/*
 * Supplies the two halves of the text link command. SelectTextLinkSubject comes first: it selects
 * the text to edit and reads the old link's parameters. ApplyTextLink then acts on whatever the
 * editor has selected, so the selection must still stand when it runs.
 */
#include "commands/core/links/text_link.h"

#include "editor/core/toolbar/toolbar_binding.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

bool TextLinkStyleIsLink(const editor::IEditor& editor, int style) {
  // A negative style number is no index into the style list, so it must be ruled out before the
  // lookup.
  return style >= 0 && editor.document().styles()->Text(style).jump;
}

}  // namespace

std::optional<TextLinkSubject> SelectTextLinkSubject(editor::IEditor& editor) {
  if (editor.SelectedCells()) return std::nullopt;
  TextLinkSubject subject;
  subject.isLink = TextLinkStyleIsLink(editor, editor.CurrentItemCode());
  if (!editor.HasSelection()) {
    if (subject.isLink)
      editor.SelectItem();
    else
      editor.SelectWord();
  }
  subject.text = Trim(editor.SelectedText());
  if (subject.isLink) subject.params = editor.CurrentItemTag().value_or("");
  // A link whose selected text is empty can still be edited; plain text needs something to link.
  if (subject.text.empty() && !subject.isLink) return std::nullopt;
  return subject;
}

bool IsNoLinkAddress(const std::string& url) {
  const std::string trimmed = Trim(url);
  return trimmed.empty() || SameTextAscii(trimmed, "http://");
}

bool ApplyTextLink(editor::IEditor& editor, const TextLinkSubject& subject, const LinkDialogValues& values) {
  editor.NormalizeSelection();
  if (IsNoLinkAddress(values.url)) {
    // With no address and no link there is nothing to remove, so the answer is false and no
    // conversion runs.
    return subject.isLink && editor.ApplyStyleConversion(editor::kConvertRemoveLink);
  }
  return editor.LinkSelectedText(SetLinkEvents(BuildLinkParams(values, subject.params).params, values.events));
}

}  // namespace vlm
