// The text side of the link command: what it edits (the whole link under
// the caret, else the selection or the word at the caret) and what OK does
// with the dialog's address (a link, or no link for an empty address).
#pragma once
#include <optional>
#include <string>

#include "commands/core/links/link_params_builder.h"
#include "editor/core/api/editor.h"

namespace vlm {

struct TextLinkSubject {
  bool isLink = false;  // the text already is a link
  std::string text;     // UTF-8, trimmed
  std::string params;   // the link's parameter text; "" for a new link
};

// Selects the text the command edits; none inside selected cells or when
// there is no text to link.
std::optional<TextLinkSubject> SelectTextLinkSubject(editor::IEditor& editor);

// An address that is empty or only "http://" asks for no link.
bool IsNoLinkAddress(const std::string& url);

// Makes the selected text a link with the dialog's values, or takes its
// link away for a no-link address; one undo step. True when the page changed.
bool ApplyTextLink(editor::IEditor& editor, const TextLinkSubject& subject, const LinkDialogValues& values);

}  // namespace vlm
