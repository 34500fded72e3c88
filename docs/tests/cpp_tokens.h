// C++ source as a row of tokens, enough to tell where a name is written:
// comments, strings and character literals are dropped, so only names the
// compiler sees are left. Tokens of one preprocessor line share its number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlm::docs {

struct CppToken {
  std::string_view text;
  int line = 0;
  int directive = 0;  // 0 outside a preprocessor line
  bool name = false;  // an identifier or keyword
  bool spaceBefore = false;
};

// The tokens of `source`; the views point into it.
std::vector<CppToken> CppTokens(std::string_view source);

}  // namespace vlm::docs
