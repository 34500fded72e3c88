// The update chain's list readers' fuzz entry on seeded mutants of the two
// lists, in the default run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/mutants.h"
#include "updater/vlmutils/core/update_list_fuzz_entry.h"

namespace vlm::update {
namespace {

TEST(UpdateListFuzzSmoke, MutatedListsReadWholeOrAreRefused) {
  const std::vector<std::string> lists = testing::FileTextsBelow(VLM_FIXTURES_DIR "update_list/");
  ASSERT_FALSE(lists.empty());
  constexpr std::string_view kPieces[] = {"[URL]", "[END]",  "[end_message]",          "|", " ", "\r\n", "\n", "\r",
                                          "-1",    "ABCDEF", std::string_view("\0", 1)};
  std::mt19937 random(91);
  for (int i = 0; i < 3000; ++i) {
    const std::string input = testing::Mutate(lists[random() % lists.size()], random, kPieces);
    ASSERT_EQ(ExerciseUpdateList(input), "") << "mutant " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm::update
