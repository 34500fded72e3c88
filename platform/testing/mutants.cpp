/*
 * Makes damaged copies of a text, the result depending only on the text, the pieces and the state
 * of the generator, and reads the files such copies can start from.
 */
#include "platform/testing/mutants.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vlm::testing {

std::string Mutate(std::string text, std::mt19937& random, std::span<const std::string_view> pieces) {
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < edits; ++i) {
    // The position may equal the size: an insertion then appends, while a byte change is skipped
    // and an erase or cut does nothing.
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 4) {
      case 0:
        if (!pieces.empty()) text.insert(at, pieces[random() % pieces.size()]);
        break;
      case 1:
        if (at < text.size()) text[at] = static_cast<char>(random());
        break;
      // Erases 0 to 15 bytes, fewer when the text ends sooner.
      case 2: text.erase(at, random() % 16); break;
      default: text.resize(at); break;
    }
  }
  return text;
}

std::vector<std::string> FileTextsBelow(const std::string& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  // Directory iteration has no fixed order; without the sort a seed could meet the files in a
  // different order on another machine.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> texts;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    texts.push_back(bytes.str());
  }
  return texts;
}

}  // namespace vlm::testing
