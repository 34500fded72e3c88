// Spell checking over Debian's hunspell: one dictionary (its ".aff" and
// ".dic" files), asked about single words in UTF-8.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlm {

class SpellChecker {
 public:
  // Nothing when either file is missing.
  static std::unique_ptr<SpellChecker> Open(const std::string& affFile, const std::string& dicFile);
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  bool Check(const std::string& word);
  std::vector<std::string> Suggest(const std::string& word);

 private:
  struct Impl;
  explicit SpellChecker(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The ".aff" file of a dictionary (a name such as "en_US") in the first of
// the folders that holds both of its files; nothing when none does.
std::optional<std::string> FindDictionary(const std::string& name, const std::vector<std::string>& folders);

}  // namespace vlm
