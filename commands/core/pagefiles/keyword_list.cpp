/*
 * Splits a text into words, counts them in a map and sorts them for the keyword choice; the
 * caption and the joined text are built from the results.
 */
#include "commands/core/pagefiles/keyword_list.h"

#include <algorithm>
#include <map>

namespace vlm {
namespace {

bool EndsKeyword(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '.' || c == ';' || c == '|';
}

// Characters, not bytes: a UTF-8 continuation byte starts none.
int KeywordCharacterCount(const std::string& word) {
  // For example "größe" in UTF-8 has 7 bytes but counts as 5 characters.
  return static_cast<int>(
      std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<KeywordCandidate> BuildKeywordList(const std::string& text, int minLength) {
  std::map<std::string, int> counts;
  std::string word;
  auto close = [&] {
    // Two separators in a row, as in ", ", leave an empty word, which is skipped even when
    // minLength is 0.
    if (!word.empty() && KeywordCharacterCount(word) >= minLength) ++counts[word];
    word.clear();
  };
  for (const char c : text) {
    if (EndsKeyword(c))
      close();
    else
      word += c;
  }
  // The last word has no separator behind it and would be lost without this call.
  close();
  std::vector<KeywordCandidate> list;
  for (const auto& [candidate, count] : counts) list.push_back({candidate, count});
  // For example a twice, b twice and c once gives b, a, c.
  std::stable_sort(list.begin(), list.end(), [](const KeywordCandidate& a, const KeywordCandidate& b) {
    return a.count != b.count ? a.count > b.count : a.word > b.word;
  });
  return list;
}

std::string KeywordListCaption(const KeywordCandidate& candidate) {
  return candidate.word + "   (" + std::to_string(candidate.count) + ")";
}

std::string JoinKeywords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

}  // namespace vlm
