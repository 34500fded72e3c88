/*
 * Searches a page editor through PageSearchTarget and tells the user how it went. Both replace
 * commands look at the current selection first, since a find leaves its match selected, and then
 * let SearchText move on from the caret. The editor's selection and caret are the only state
 * carried from one call to the next.
 */
#include "shell/core/ribbon/find_in_page.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/search_options.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

void TellNotFound(const std::string& text) {
  prompter().Ask(PromptRequest{text, kButtonOk, kIconInformation, "Search and Replace"});
}

// The selection must equal the whole search text, not just contain it. Without kFindMatchCase both
// sides are lowered first, so a selected "MENU" matches "Menu".
bool SelectionMatches(const PageSearchTarget& editor, const std::string& text, unsigned findOptions) {
  const std::string selected = editor.SelectedText();
  if (findOptions & kFindMatchCase) return selected == text;
  return LowerAscii(selected) == LowerAscii(text);
}

}  // namespace

bool FindInPage(PageSearchTarget& editor, const std::string& text, unsigned findOptions, bool plainDialog) {
  if (editor.SearchText(text, FindOptionsToSearchOptions(findOptions))) return true;
  if (plainDialog)
    ShowMessage("String not found", kIconInformation);
  else
    TellNotFound("Search string not found");
  return false;
}

bool ReplaceInPage(PageSearchTarget& editor, const std::string& text, const std::string& replacement,
                   unsigned findOptions) {
  if (SelectionMatches(editor, text, findOptions)) editor.ReplaceSelection(replacement);
  return FindInPage(editor, text, findOptions, false);
}

int ReplaceAllInPage(PageSearchTarget& editor, const std::string& text, const std::string& replacement,
                     unsigned findOptions) {
  int count = 0;
  // A match that is already selected would be passed over by a search from the caret, so it is
  // replaced and counted before the loop. The empty text is ruled out because it would equal an
  // empty selection.
  if (!text.empty() && SelectionMatches(editor, text, findOptions) && editor.ReplaceSelection(replacement)) ++count;
  const unsigned options = FindOptionsToSearchOptions(findOptions);
  // A replacement that holds the text is not searched again: the search goes on after it.
  while (!text.empty() && editor.SearchText(text, options) && editor.ReplaceSelection(replacement)) ++count;
  prompter().Ask(
      PromptRequest{"There were " + std::to_string(count) + " replacements", kButtonOk, kIconInformation, "Replace"});
  return count;
}

}  // namespace vlm
