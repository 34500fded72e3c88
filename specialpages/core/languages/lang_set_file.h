// The language set files of the PHP pages: one file per special page kind
// plus the global set, shipped in the program's presets/ folder (".uni" copies
// hold the same texts in UTF-8) and installed into the site's vlm_data/.
//
// A file is made of blocks, "[name]" up to the next "[end]" (any case): key
// blocks ("keys", "keys_user", "keys_search", …) list text keys, each followed
// by "|"; language blocks, named by the upper-case language code, hold one
// "key=text" line per text.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class TWebIni;

inline constexpr const char* kGlobalLangSet = "global_lang_set.txt";
inline constexpr const char* kAdminLangSet = "ca_lang_set.txt";

// The set file of a special page type ("" for types without one).
std::string LangSetFileName(int pageType);
// The program's copy of a set file: presets/ + name, with ".uni" for
// projects that write UTF-8.
std::string LangSetSourcePath(std::string_view fileName, bool utf8);
// The whole text of the program's copy ("" when it is missing).
std::string ReadLangSet(std::string_view fileName, bool utf8);

// A block's trimmed text ("" when absent).
std::string LangSetBlock(std::string_view setText, std::string_view name);
// The text of Key in a language block: the rest of the first line that
// begins with Key + "="; "" when none.
std::string LangSetText(std::string_view languageBlock, std::string_view key);

// Copies the page type's set file into the site's vlm_data/ (without
// ".uni"), unless a copy of the same size is there already.
void InstallLangSetFile(const TWebIni& settings, int pageType);

}  // namespace vlm
