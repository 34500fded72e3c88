// The page settings store's fuzz entry on seeded mutants of a settings file,
// in the default run: each page reads its own lines and a write changes only
// its own page.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/mutants.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/core/settings/sp_ini_fuzz_entry.h"

namespace vlm {
namespace {

TEST(SpIniFuzzSmoke, MutatedSettingsFilesKeepEachPagesBlock) {
  const std::vector<std::string> files = testing::FileTextsBelow(VLM_FIXTURES_DIR "sp_ini/");
  ASSERT_FALSE(files.empty());
  constexpr std::string_view kPieces[] = {
      "<ID:", "</ID:", "<ID:12>", "</ID:12>", "<id:13>", "</ID:13>", "<ID:0>", "<ID:012>", ">",
      "<",    "=",     "\r\n",    "\n",       "\r",      "KEY=",     "%",      "|",        std::string_view("\0", 1)};
  testing::TempFolder scratch;
  std::mt19937 random(91);
  for (int i = 0; i < 1500; ++i) {
    const std::string input = testing::Mutate(files[random() % files.size()], random, kPieces);
    ASSERT_EQ(ExerciseSpIni(input, scratch.path()), "") << "mutant " << i << ": " << input;
  }
}

}  // namespace
}  // namespace vlm
