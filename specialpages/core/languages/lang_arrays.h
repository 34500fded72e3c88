// The interface texts of the PHP pages as PHP array bodies: pairs
// "key"=>"text" joined with ",", from a language set file, the English block
// where a text is missing, and the site's or the page's own overrides (pairs
// of the same form whose texts are URL-encoded).
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// One page kind's pairs for one language, as the label editors start from
// them. Current is the text being edited: kept when it already holds pairs,
// and nothing is built while it holds other text.
std::string BuildLangSetArray(const TWebIni& settings, bool userKeys, const std::string& current, int pageType,
                              int languageIndex);

// One page's pairs for one language: the "keys" (or with UserKeys the
// "keys_user") of the page type's set followed by ExtraKeys ("|" list), each
// text taken from the page's override setting SettingName, else the set.
std::string BuildPageLangArray(const TWebIni& settings, bool userKeys, const std::string& pageSettings,
                               const std::string& settingName, int pageType, int languageIndex,
                               const std::string& extraKeys);

// The global set. Options are the kLangArrays* bits of the site port: search
// and registration give every site language as "n"=>array(pairs) (n from 0;
// registration also ExtraKeys and, when no site language is English, an
// "EN" entry); forms with all languages the same for the form labels; anything
// else the bare pairs of one language: the form labels (with kLangArraysForms)
// and the month names.
std::string BuildGlobalLangArrays(const TWebIni& settings, int options, int languageIndex,
                                  const std::string& extraKeys = "");

// The site-search texts of a language (by name or alias) with every text
// percent-encoded, pairs without separator; the site search form takes single
// values out of it.
std::string BuildSearchLangArray(const TWebIni& settings, const std::string& languageName);

}  // namespace vlm
