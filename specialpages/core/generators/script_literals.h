// Values from a page's settings as they are written into its PHP script.
// Settings are the site owner's (or a hand-edited sp2.ini's) text, so none
// goes into the script as code: texts become complete PHP string literals,
// switches and numbers are written only in their plain forms.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// A double-quoted PHP literal of Text whose letters, digits, blanks and
// harmless punctuation stay while every other byte is written "\xNN". The
// literal therefore holds no quote, "$", "%", "<" or line break, so no later
// replacement over the script can find a placeholder or assignment inside it.
std::string PhpText(std::string_view text);
// The same without the enclosing quotes, for texts placed inside a literal.
std::string PhpTextContent(std::string_view text);

// A stored switch as the script gets it: "TRUE", "FALSE", "1", "0" (and
// their lower-case forms) as stored; anything else "TRUE" or "FALSE" by its
// truth value.
std::string PhpSwitch(std::string_view stored);
// A stored whole number as stored when it is one, else Fallback.
std::string PhpNumber(std::string_view stored, std::string_view fallback);

}  // namespace vlm
