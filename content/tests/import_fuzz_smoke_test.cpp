/*
 * Runs the HTML import on 20000 generated inputs and stops at the first one that breaks a rule
 * checked by ExerciseHtmlImport. Half of the inputs are random bytes, the other half are fixture
 * files changed by Mutate with the pieces above the test. The seed is fixed, so the generator
 * delivers the same numbers in every run.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/core/import/import_fuzz_entry.h"
#include "platform/testing/mutants.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The bytes the readers treat specially, for mutations to insert.
constexpr std::array<std::string_view, 22> kPieces = {"<",
                                                      ">",
                                                      "&",
                                                      "&#",
                                                      "&#x",
                                                      ";",
                                                      "<!--",
                                                      "-->",
                                                      std::string_view("\0", 1),
                                                      "\xE2\x82",
                                                      "\xED\xA0\x80",
                                                      "\xC0\xAF",
                                                      "\"",
                                                      "'",
                                                      "=",
                                                      "{",
                                                      "}",
                                                      "span.rvts",
                                                      "a.rvts",
                                                      "body{",
                                                      "url(",
                                                      "\r\n"};

TEST(ImportFuzzSmoke, RandomAndMutatedInputsKeepTheReadersInvariants) {
  const std::vector<std::string> fixtures = testing::FileTextsBelow(VLM_FIXTURES_DIR "import/");
  // Has to be fatal: the loop takes a random number modulo the number of fixtures, and with none
  // that would be a division by zero.
  ASSERT_FALSE(fixtures.empty());
  std::mt19937 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    std::string input;
    if (i % 2 == 0) {
      // Lengths run from 0 to 299, so empty input is tried as well.
      input.resize(random() % 300);
      // The generator gives 32 bits and the cast keeps the lowest eight, so any byte value can
      // occur, zero included.
      for (char& c : input) c = static_cast<char>(random());
    } else {
      // The pieces include UTF-8 that is cut short, a surrogate and an overlong form. The zero
      // byte is given with its length, since a view made from the literal alone would be empty.
      input = testing::Mutate(fixtures[random() % fixtures.size()], random, kPieces);
    }
    // The answer is a description of the broken rule, and an empty one means that the input
    // passed.
    const std::string problem = ExerciseHtmlImport(input);
    ASSERT_EQ(problem, "") << "input " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm
