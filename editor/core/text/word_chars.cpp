/*
 * Decides which code points belong to a word and finds the word around an offset. WordAt marks
 * every code point first and then widens over the marks, so its offsets count code points, not
 * bytes.
 */
#include "editor/core/text/word_chars.h"

#include <unicode/uchar.h>

#include <vector>

#include "editor/core/text/code_points.h"

namespace vlm::editor {

bool IsWordChar(char32_t c) { return c == U'_' || u_isalnum(static_cast<UChar32>(c)); }

std::pair<int, int> WordAt(std::string_view text, int offset) {
  std::vector<bool> word;
  for (size_t at = 0; at < text.size(); at += static_cast<size_t>(CodePointBytes(text, at)))
    word.push_back(IsWordChar(CodePointAt(text, at)));
  const int size = static_cast<int>(word.size());
  if (offset < 0 || offset > size) return {0, 0};
  int from = offset;
  if (offset < size && word[static_cast<size_t>(offset)]) {
    while (from > 0 && word[static_cast<size_t>(from - 1)]) --from;
  } else if (offset > 0 && word[static_cast<size_t>(offset - 1)]) {
    // At a word's end the character on the left decides: offset 2 in "ab cd" gives {0, 2}.
    from = offset - 1;
    while (from > 0 && word[static_cast<size_t>(from - 1)]) --from;
  } else {
    return {offset, offset};
  }
  int to = from;
  while (to < size && word[static_cast<size_t>(to)]) ++to;
  return {from, to};
}

}  // namespace vlm::editor
