// What a word is for selecting, finding whole words and spell checking: a
// letter or digit in any script, or "_".
#pragma once
#include <string_view>
#include <utility>

namespace vlm::editor {

bool IsWordChar(char32_t c);

// Code point offsets [from, to) of the word at `offset` of `text`: the word
// the offset stands in or touches (right side first). from == to when none.
std::pair<int, int> WordAt(std::string_view text, int offset);

}  // namespace vlm::editor
