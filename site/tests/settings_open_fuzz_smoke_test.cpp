// The fuzz entries of settings loading and project open on seeded mutants of
// the fixtures, in the default run: no crash, no escaping exception, and a
// refused page table loses no page's text.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/mutants.h"
#include "platform/testing/temp_folder.h"
#include "site/core/project/open/open_fuzz_entry.h"
#include "site/core/settings/settings_fuzz_entry.h"

namespace vlm {
namespace {

// Fragments that upset the settings format: separators, an escape cut short as "%2", paths that
// climb out of the folder, and a zero byte. That last piece needs its length given, as a string
// view made from the bare literal would end before the zero.
constexpr std::array<std::string_view, 12> kSettingsPieces = {"=",        "\r\n",
                                                              "|",        "%",
                                                              "%2",       "\\",
                                                              "../",      "SITELANGUAGES=",
                                                              "FOOTERS=", "BACKUPDIR=../../x/",
                                                              "-1",       std::string_view("\0", 1)};
// Pieces of the page table's markup, along with 2147483648, one more than a signed 32-bit number
// can hold, and the byte C3, which begins a two-byte UTF-8 character and lacks its second half.
constexpr std::array<std::string_view, 12> kTablePieces = {
    "<", ">", "\"", "=", "/>", "<ROW ", "</ROW>", " W_ID=\"", "2147483648", "-", " W_INDEX=\"", "\xC3"};

TEST(SettingsFuzzSmoke, MutatedSettingsFilesLoadAndSave) {
  testing::TempFolder tmp;
  testing::ScopedProgramFolder home(tmp / "home/");
  testing::FakeClock clock;
  // The clock is declared first so that it outlives the scope that installs it.
  ScopedPort<Clock> clockScope{setAppClock, clock};
  std::vector<std::string> fixtures = {testing::ReadFileBytes(VLM_FIXTURES_DIR "web_ini_minimal.ini"),
                                       testing::ReadFileBytes(VLM_FIXTURES_DIR "../../../samples/demo/web.ini")};
  // The fixed seed gives the same sequence on each run, so a mutant's number is enough to produce
  // it again.
  std::mt19937 random(56);
  for (int i = 0; i < 300; ++i) {
    const std::string input = testing::Mutate(fixtures[random() % fixtures.size()], random, kSettingsPieces);
    // An empty result means that the input passed; otherwise the text tells what went wrong.
    // ASSERT ends the test at the first failure and prints the input with it.
    ASSERT_EQ(ExerciseSettingsFiles(input, tmp / "scratch/"), "") << "mutant " << i << ": " << input;
  }
}

TEST(ProjectOpenFuzzSmoke, MutatedTablesOpenOrAreRepairedWithoutLoss) {
  testing::TempFolder tmp;
  testing::ScopedProgramFolder home(tmp / "home/");
  testing::FakeClock clock;  // the open's retries and pauses take no time
  ScopedPort<Clock> clockScope{setAppClock, clock};
  const std::string table = testing::ReadFileBytes(VLM_FIXTURES_DIR "../../../samples/demo/Web.xml");
  std::mt19937 random(56);
  for (int i = 0; i < 150; ++i) {
    // Each mutant starts from the untouched table, not from the previous mutant, so a failure does
    // not depend on damage piled up before it.
    const std::string input = testing::Mutate(table, random, kTablePieces);
    // The scratch folder is the same for all mutants. The sample project's folder goes along as
    // the third argument, since the mutated text replaces just its page table.
    ASSERT_EQ(ExerciseProjectOpen(input, tmp / "scratch/", VLM_FIXTURES_DIR "../../../samples/demo/"), "")
        << "mutant " << i;
  }
}

}  // namespace
}  // namespace vlm
