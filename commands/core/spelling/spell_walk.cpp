/*
 * Steps through a document word by word and stops at each misspelling for the caller to decide.
 * Next selects the word and remembers it; Change, ChangeAll and IgnoreAll act on that word and do
 * nothing before the first stop or after the end. Decisions for all occurrences take effect as
 * later calls to Next meet the word again.
 */
#include "commands/core/spelling/spell_walk.h"

#include <algorithm>

#include "editor/core/find/text_find.h"

namespace vlm {
namespace {

bool HasDigit(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SpellWalk::SpellWalk(editor::IEditor& editor, SpellChecker& checker) : editor_(editor), checker_(checker) {}

std::optional<Misspelling> SpellWalk::Next() {
  current_.reset();
  while (const auto word = editor::NextWord(editor_.document(), from_)) {
    // Moved on before the tests, so that a skipped word is not found again.
    from_ = word->caret;
    if (!editor_.SetSelection(word->anchor, word->caret)) return std::nullopt;
    const std::string text = editor_.SelectedText();
    if (text.empty() || HasDigit(text) || ignored_.contains(text) || checker_.Check(text)) continue;
    if (const auto change = changeAll_.find(text); change != changeAll_.end()) {
      // Words already decided by ChangeAll are replaced without stopping.
      ReplaceWord(*word, change->second);
      continue;
    }
    current_ = *word;
    currentWord_ = text;
    return Misspelling{text, checker_.Suggest(text)};
  }
  editor_.Deselect();
  return std::nullopt;
}

void SpellWalk::ReplaceWord(const editor::Selection& word, const std::string& replacement) {
  if (!editor_.SetSelection(word.anchor, word.caret) || !editor_.ReplaceSelection(replacement)) return;
  // The replacement may differ in length, so the walk resumes at the editor's new caret, not at
  // the old word end.
  from_ = editor_.selection().caret;
  ++changes_;
}

void SpellWalk::Change(const std::string& replacement) {
  if (current_) ReplaceWord(*current_, replacement);
}

void SpellWalk::ChangeAll(const std::string& replacement) {
  if (!current_) return;
  changeAll_[currentWord_] = replacement;
  ReplaceWord(*current_, replacement);
}

void SpellWalk::IgnoreAll() {
  if (current_) ignored_.insert(currentWord_);
}

}  // namespace vlm
