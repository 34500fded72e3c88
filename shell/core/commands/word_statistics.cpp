#include "shell/core/commands/word_statistics.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {
namespace {

// Characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t CharacterCount(const std::string& word) {
  return static_cast<std::size_t>(
      std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Each line of the text cut at blanks into lines of at most 80 characters;
// a longer word keeps a line of its own. CR LF after each line.
std::string WrapStatisticsText(const std::string& plainText) {
  constexpr std::size_t kWidth = 80;
  std::string wrapped;
  std::istringstream lines(plainText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word, current;
    while (words >> word) {
      if (!current.empty() && CharacterCount(current) + 1 + CharacterCount(word) > kWidth) {
        wrapped += current + "\r\n";
        current.clear();
      }
      current += (current.empty() ? "" : " ") + word;
    }
    wrapped += current + "\r\n";
  }
  return wrapped;
}

}  // namespace

std::string WordStatistics(const std::string& plainText) {
  std::map<std::string, int> counts;
  std::istringstream words(plainText);
  std::string word;
  while (words >> word)
    if (CharacterCount(word) > 3) ++counts[word];
  std::vector<std::string> lines;
  for (const auto& [text, count] : counts) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", count);
    lines.push_back(std::string(number) + "|" + text);
  }
  std::sort(lines.begin(), lines.end());
  std::string result;
  for (const std::string& line : lines) result += line + "\r\n";
  return result;
}

void WritePageWordStatistics(const std::string& projectFolder, const std::string& plainText) {
  const std::string temp = projectFolder + "temp/";
  EnsureFolder(temp);
  SaveTextFile(temp + "page.txt", WrapStatisticsText(plainText));
  SaveTextFile(temp + "page_parser.txt", WordStatistics(plainText));
}

}  // namespace vlm
