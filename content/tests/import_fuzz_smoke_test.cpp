#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/core/import/import_fuzz_entry.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The bytes the readers treat specially, for mutations to insert.
constexpr std::array<std::string_view, 22> kPieces = {
    "<", ">", "&", "&#", "&#x", ";", "<!--", "-->", std::string_view("\0", 1), "\xE2\x82", "\xED\xA0\x80",
    "\xC0\xAF", "\"", "'", "=", "{", "}", "span.rvts", "a.rvts", "body{", "url(", "\r\n"};

std::vector<std::string> FixtureTexts() {
  std::vector<std::string> texts;
  for (const auto& entry : fs::recursive_directory_iterator(VLM_FIXTURES_DIR "import/"))
    if (entry.is_regular_file()) texts.push_back(testing::ReadFileBytes(entry.path().string()));
  return texts;
}

std::string Mutate(std::string text, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 4) {
      case 0: text.insert(at, kPieces[random() % kPieces.size()]); break;
      case 1: if (at < text.size()) text[at] = static_cast<char>(random()); break;
      case 2: text.erase(at, random() % 16); break;
      default: text.resize(at); break;
    }
  }
  return text;
}

TEST(ImportFuzzSmoke, RandomAndMutatedInputsKeepTheReadersInvariants) {
  const std::vector<std::string> fixtures = FixtureTexts();
  ASSERT_FALSE(fixtures.empty());
  std::mt19937 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    std::string input;
    if (i % 2 == 0) {
      input.resize(random() % 300);
      for (char& c : input) c = static_cast<char>(random());
    } else {
      input = Mutate(fixtures[random() % fixtures.size()], random);
    }
    const std::string problem = ExerciseHtmlImport(input);
    ASSERT_EQ(problem, "") << "input " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm
