// The page document reader's fuzz entry on seeded mutants of the fixtures, in
// the default run: no crash, no exception, and a document that loads saves
// to bytes that load and save the same again.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "document/core/vdoc_fuzz_entry.h"
#include "platform/testing/mutants.h"

namespace vlm {
namespace {

constexpr std::array<std::string_view, 14> kPieces = {
    "<",   ">",    "\"",     "=",       "/>",       "&#", "&amp;",
    "<p>", "</p>", "<table", "rows=\"", "99999999", "-1", std::string_view("\0", 1)};

TEST(VdocFuzzSmoke, MutatedDocumentsLoadWholeOrAreRefused) {
  std::vector<std::string> fixtures;
  for (std::string& text : testing::FileTextsBelow(VLM_FIXTURES_DIR))
    if (text.find("<vdoc") != std::string::npos) fixtures.push_back(std::move(text));
  ASSERT_FALSE(fixtures.empty());
  std::mt19937 random(56);
  for (int i = 0; i < 2000; ++i) {
    const std::string input = testing::Mutate(fixtures[random() % fixtures.size()], random, kPieces);
    ASSERT_EQ(richdoc::ExerciseVdocLoad(input), "") << "mutant " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm
