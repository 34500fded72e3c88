/*
 * Treats a settings text as a list of lines: the text is split, the first line matching the key is
 * read or replaced, and after a change the lines are joined again. Reader and writers share
 * BeginsWithKey, so they act on the same line for the same key.
 */
#include "imaging/core/text_images/key_lines.h"

#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Keys match as prefixes: "IMAGE" also hits "IMAGEWIDTH 5". A key that ends in a blank, such as
// "IMAGEHEIGHT ", matches that word alone.
bool BeginsWithKey(const std::string& line, const std::string& key) {
  return line.size() >= key.size() && FindAsciiNoCase(line.substr(0, key.size()), key) == 0;
}

}  // namespace

std::string GetKeyLineValue(const std::string& text, const std::string& key) {
  for (const std::string& line : SplitTextLines(text)) {
    if (!BeginsWithKey(line, key)) continue;
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
  }
  return {};
}

std::string SetKeyLineValue(const std::string& text, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = SplitTextLines(text);
  for (std::string& line : lines) {
    if (!BeginsWithKey(line, key)) continue;
    line = key + " " + value;
    break;
  }
  return JoinTextLines(lines);
}

std::string SetOrAddKeyLine(const std::string& text, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = SplitTextLines(text);
  for (const std::string& line : lines)
    if (BeginsWithKey(line, key)) return SetKeyLineValue(text, key, value);
  lines.push_back(key + " " + value);
  return JoinTextLines(lines);
}

}  // namespace vlm
