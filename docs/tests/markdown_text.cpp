/*
 * Loads text files and cuts pieces out of Markdown with plain string searches, not a full parser.
 * Spans are collected line by line, while the fenced block is found by offsets in the whole text.
 */
#include "docs/tests/markdown_text.h"

#include <fstream>
#include <sstream>

namespace vlm::docs {

// A file that cannot be opened gives an empty string, with no error raised.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> BacktickedNames(const std::string& markdown) {
  std::vector<std::string> names;
  bool inFence = false;
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    // Only a fence at the first column toggles the state, and the fence line itself gives no
    // names.
    if (line.rfind("```", 0) == 0) {
      inFence = !inFence;
      continue;
    }
    if (inFence) continue;
    for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
      const size_t close = line.find('`', open + 1);
      // A backtick without a partner ends the line's search, so a span does not run into the next
      // line.
      if (close == std::string::npos) break;
      names.push_back(line.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return names;
}

bool LooksLikePath(const std::string& name) {
  if (name.find('/') == std::string::npos || name.find("://") != std::string::npos) return false;
  return name.find_first_of(" <>*%{}$()=,;|\"'") == std::string::npos && name.find("…") == std::string::npos;
}

std::string WithoutLineNumber(const std::string& name) {
  const size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(0, colon);
}

std::string FencedBlockAfter(const std::string& markdown, const std::string& heading) {
  const size_t at = markdown.find("\n" + heading);
  if (at == std::string::npos) return "";
  const size_t open = markdown.find("\n```", at);
  if (open == std::string::npos) return "";
  // The body starts after the fence's whole line, which leaves out a language tag.
  const size_t body = markdown.find('\n', open + 1);
  const size_t close = markdown.find("\n```", body);
  if (body == std::string::npos || close == std::string::npos) return "";
  return markdown.substr(body + 1, close - body - 1);
}

}  // namespace vlm::docs
