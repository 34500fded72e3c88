// The notes reader's fuzz entry on seeded mutants of the fixtures, in the
// default run: a note that loads saves as it loaded.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtf/rtf_fuzz_entry.h"
#include "platform/testing/mutants.h"

namespace vlm {
namespace {

// Each round picks a fixture, mutates it and expects the round trip in ExerciseRtf to report
// nothing. Mutants that are no longer rich text pass as well, because a refusal gives "".
TEST(RtfFuzzSmoke, MutatedNotesLoadAndSaveTheSame) {
  const std::vector<std::string> notes = testing::FileTextsBelow(VLM_FIXTURES_DIR "notes/");
  // Without fixtures the modulo below would divide by zero.
  ASSERT_FALSE(notes.empty());
  constexpr std::string_view kPieces[] = {"{",
                                          "}",
                                          "\\",
                                          "\\'",
                                          "\\'9",
                                          "\\u",
                                          "\\u-1?",
                                          "\\uc0",
                                          "\\uc3",
                                          "\\bin4 ",
                                          "\\*",
                                          "\\colortbl;",
                                          "\\par",
                                          "\\line",
                                          "\\qc",
                                          "\\cf9",
                                          "\xC0\xAF",
                                          "\xE0\x80",
                                          "\xED\xA0\x80",
                                          "\xF4\x90\x80\x80",
                                          "\xC3",
                                          std::string_view("\0", 1),
                                          "\x01",
                                          "\x7F",
                                          "\t"};
  // The fixed seed gives the same random numbers in each run, which makes the mutant number in a
  // failure message useful.
  std::mt19937 random(91);
  for (int i = 0; i < 5000; ++i) {
    const std::string input = testing::Mutate(notes[random() % notes.size()], random, kPieces);
    ASSERT_EQ(ExerciseRtf(input), "") << "mutant " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm
