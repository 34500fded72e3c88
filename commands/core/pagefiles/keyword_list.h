// The words of a page offered as its meta keywords: counted, the most
// frequent first, and the chosen ones joined as the keywords text.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct KeywordCandidate {
  std::string word;
  int count = 0;
};

// Words of Text (a blank, line break, ",", ".", ";" or "|" ends one),
// compared as given: the caller lower-cases the text first. Words shorter
// than MinLength characters are left out. The most frequent come first;
// among equal counts the alphabetically later word comes first.
std::vector<KeywordCandidate> BuildKeywordList(const std::string& text, int minLength);

// How the check list shows a candidate: "word   (count)".
std::string KeywordListCaption(const KeywordCandidate& candidate);

// The checked words joined with ", ".
std::string JoinKeywords(const std::vector<std::string>& words);

}  // namespace vlm
