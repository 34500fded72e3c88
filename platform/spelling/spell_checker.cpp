/*
 * Wraps one Hunspell object, made by Open once both dictionary files are found to exist, and looks
 * up dictionaries by name in a list of folders.
 */
#include "platform/spelling/spell_checker.h"

#include <hunspell.hxx>

#include <filesystem>

namespace vlm {

struct SpellChecker::Impl {
  Impl(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
  Hunspell hunspell;
};

std::unique_ptr<SpellChecker> SpellChecker::Open(const std::string& affFile, const std::string& dicFile) {
  std::error_code error;
  // Hunspell's constructor reports no missing file, so both are checked first. The error_code
  // overload returns false instead of throwing.
  if (!std::filesystem::is_regular_file(affFile, error) || !std::filesystem::is_regular_file(dicFile, error))
    return nullptr;
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<SpellChecker>(new SpellChecker(std::make_unique<Impl>(affFile, dicFile)));
}

SpellChecker::SpellChecker(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::Check(const std::string& word) { return impl_->hunspell.spell(word); }

std::vector<std::string> SpellChecker::Suggest(const std::string& word) { return impl_->hunspell.suggest(word); }

std::optional<std::string> FindDictionary(const std::string& name, const std::vector<std::string>& folders) {
  std::error_code error;
  for (std::string folder : folders) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string aff = folder + name + ".aff";
    // A folder with only one of the two files is passed over.
    if (std::filesystem::is_regular_file(aff, error) && std::filesystem::is_regular_file(folder + name + ".dic", error))
      return aff;
  }
  return std::nullopt;
}

}  // namespace vlm
