// The spell check's walk through a page in the editor: word by word from
// the start, into table cells in reading order, stopping at each word the
// dictionary does not know, and the answers to such a word.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/core/api/editor.h"
#include "platform/spelling/spell_checker.h"

namespace vlm {

struct Misspelling {
  std::string word;
  std::vector<std::string> suggestions;
};

class SpellWalk {
 public:
  SpellWalk(editor::IEditor& editor, SpellChecker& checker);

  // Selects the next unknown word; nothing at the end of the page. Words
  // given Change All on the way are changed without stopping.
  std::optional<Misspelling> Next();

  void Change(const std::string& replacement);
  void ChangeAll(const std::string& replacement);
  void IgnoreAll();

  int Changes() const { return changes_; }

 private:
  void ReplaceWord(const editor::Selection& word, const std::string& replacement);

  editor::IEditor& editor_;
  SpellChecker& checker_;
  editor::Position from_;
  std::optional<editor::Selection> current_;
  std::string currentWord_;
  std::set<std::string> ignored_;
  std::map<std::string, std::string> changeAll_;
  int changes_ = 0;
};

}  // namespace vlm
