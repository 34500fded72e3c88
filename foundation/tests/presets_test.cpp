// The preset store: lists with a shipped second file, loading and saving
// presets with their pictures, and the manager's edit of a preset file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "foundation/core/settings/preset_media.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Bytes are compared exactly, so the shipped fixture files have to keep their "\r\n" line ends.
std::string Fixture(const std::string& name) {
  return testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, name));
}

// Every file below a folder, relative to it, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  // Folders themselves are not recorded: an empty folder left behind does not make two of these
  // maps differ. A sorted map also frees the comparison from the order in which the directory
  // iterator happens to visit files.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = testing::ReadFileBytes(entry.path().string());
  return files;
}

// Throws the bytes away, for tests that only ask which pictures arrived.
std::set<std::string> NamesBelow(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : FilesBelow(folder)) names.insert(name);
  return names;
}

// Gives each test its own program folder, so "presets/" below it starts out empty. The order of
// the members matters: programFolder and media are both built from home.path(), so home has to be
// declared first. It is then also destroyed last, after programFolder has gone.
class PresetsTest : public ::testing::Test {
 protected:
  // The dialogs are set through a free function and outlive a test. The tests' lambdas hold
  // references to local variables, so they must be dropped before another test could call them.
  void TearDown() override { SetPresetDialogs({}); }
  std::string PresetFile(const std::string& name) { return home.path() + "presets/" + name; }

  testing::TempFolder home;
  testing::ScopedProgramFolder programFolder{home.path()};
  std::string media = home.path() + "site/media/";
};

TEST_F(PresetsTest, ListShowsShippedNamesFirstAndDropsTheMainFilesDefault) {
  home.Write("presets/div.ini", Fixture("presets/div.ini"));
  home.Write("presets/div.def", Fixture("presets/div.def"));
  // Starts at a wrong value to prove that the call overwrites it.
  int userCount = 5;
  EXPECT_EQ(LoadPresetList("div.ini", userCount), "select preset...\r\ndefault\r\nBlue\r\nRed\r\n... Manage Presets");
  EXPECT_EQ(userCount, 0);
  // Loading the list is not read-only: it writes the main file back without its own "default".
  EXPECT_EQ(home.Read("presets/div.ini"), Fixture("presets/div_cleaned.ini"));

  // Once cleaned, the file stays as it is; the shipped default's block is found first.
  EXPECT_EQ(LoadPresetList("div.ini", userCount, {.listOnly = true}), "default\r\nBlue\r\nRed");
  EXPECT_EQ(home.Read("presets/div.ini"), Fixture("presets/div_cleaned.ini"));
  EXPECT_EQ(LoadPresetList("div.ini", userCount, {.listOnly = true, .withBlocks = true}),
            "default\r\nBlue\r\nRed******presets******[default]\r\n%color=FFFFFF&\r\n[END]\r\n"
            "[Blue]\r\n%background=blue.png&\r\n[END]\r\n[Red]\r\n%color=FF0000&\r\n[END]\r\n");
}

// The manager line appears only when the list holds a name the second file does not supply. With
// "a" in the main file and "A", "C" in the second, nothing is the user's own, so the line is
// missing and the second file's spelling "A" is shown. The count is left alone when no second file
// takes part, which is why those rows expect the 9 that was passed in.
TEST_F(PresetsTest, ListRulesWithoutOrWithOtherSecondFiles) {
  struct Row {
    std::string label, mainText, defText, expected;
    bool noSecond;
    int userCount;
  };
  const std::vector<Row> rows = {
      {"no files at all", "", "", "select preset...\r\n", false, 9},
      {"main only", "[TEMPLATES]\r\nA\r\nB\r\n[END]", "", "select preset...\r\nA\r\nB\r\n... Manage Presets", false, 9},
      {"second file refused", "[TEMPLATES]\r\nA\r\n[END]", "[TEMPLATES]\r\nS\r\n[END]",
       "select preset...\r\nA\r\n... Manage Presets", true, 9},
      {"every shipped name is a user name", "[TEMPLATES]\r\na\r\n[END]", "[TEMPLATES]\r\nA\r\nC\r\n[END]",
       "select preset...\r\nA\r\nC", false, 1},
      {"default on the first line stays", "[TEMPLATES]\r\ndefault\r\nBlue\r\n[END]\r\n[default]x[END]",
       "[TEMPLATES]\r\ndefault\r\n[END]", "select preset...\r\ndefault\r\nBlue\r\n... Manage Presets", false, 0},
      {"second file without names", "[TEMPLATES]\r\nA\r\n[END]", "[x]y[END]",
       "select preset...\r\nA\r\n... Manage Presets", false, 0},
  };
  for (const Row& r : rows) {
    // An empty text in a row writes no file, so a file left by the row before would otherwise be
    // read instead.
    fs::remove_all(home.path() + "presets");
    if (!r.mainText.empty()) home.Write("presets/p.ini", r.mainText);
    if (!r.defText.empty()) home.Write("presets/p.def", r.defText);
    int userCount = 9;
    EXPECT_EQ(LoadPresetList("p.ini", userCount, {.noSecondFile = r.noSecond}), r.expected) << r.label;
    EXPECT_EQ(userCount, r.userCount) << r.label;
    // None of these rows may trigger the clean-up that rewrites the main file, not even the one
    // that lists "default" first.
    if (!r.mainText.empty()) {
      EXPECT_EQ(home.Read("presets/p.ini"), r.mainText) << r.label;
    }
  }
}

TEST_F(PresetsTest, LoadReadsTheMainBlockThenTheSecondFiles) {
  // The block is headed "[own]" while the list says "Own", and blanks and line breaks surround its
  // text. The load has to ignore the case and trim both ends.
  home.Write("presets/tabs.ini", "[TEMPLATES]\r\nOwn\r\n[END]\r\n[own]\r\n  %a=1&  \r\n[END]\r\n");
  home.Write("presets/tabs.def", "[Own]%a=2&[END][Shipped]%b=2&[END]");
  home.Write("presets/other.ini", "[Shipped]%c=3&[END]");
  // Both files hold this block; "%a=1&" shows that the main file wins over the "%a=2&" of the
  // second.
  EXPECT_EQ(LoadPreset("tabs.ini", "Own", media), "%a=1&");
  EXPECT_EQ(LoadPreset("tabs.ini", "shipped", media), "%b=2&");
  // A second file named by the caller is used in place of the one with the ".def" ending, which
  // also has a "[Shipped]" block.
  EXPECT_EQ(LoadPreset("tabs.ini", "Shipped", media, "other.ini"), "%c=3&");
  EXPECT_EQ(LoadPreset("tabs.ini", "Unknown", media), "");
  EXPECT_EQ(LoadPreset("missing.ini", "Own", media), "");
}

TEST_F(PresetsTest, ManageLineOpensTheManagerInAnyCase) {
  std::vector<std::string> opened;
  bool answer = true;
  // The callback captures answer by reference, so changing the variable later changes what the
  // dialog returns without setting it again.
  SetPresetDialogs({[&](const std::string& path) {
                      opened.push_back(path);
                      return answer;
                    },
                    {}});
  // The manager line is handled before any file is needed: div.ini does not exist here. The result
  // is a marker instead of preset text, "MANAGE:RESET" when the dialog returns true and
  // "MANAGE:CANCEL" when it returns false.
  EXPECT_EQ(LoadPreset("div.ini", "... MANAGE PRESETS", media), "MANAGE:RESET");
  answer = false;
  EXPECT_EQ(LoadPreset("div.ini", "... Manage Presets", media), "MANAGE:CANCEL");
  EXPECT_EQ(opened, std::vector<std::string>(2, PresetFile("div.ini")));
  SetPresetDialogs({});
  // With no dialog set, the load must not call an empty function; it answers as if the user had
  // cancelled.
  EXPECT_EQ(LoadPreset("div.ini", "... Manage Presets", media), "MANAGE:CANCEL");
}

TEST_F(PresetsTest, SaveAddsOrReplacesTheBlockAndCarriesItsPicture) {
  home.Write("presets/div.ini", "[TEMPLATES]\r\nBlue\r\n[END]\r\n[Blue]x[END]\r\n");
  home.Write("site/media/img a.png", "picture");
  // The name comes back as typed, but is stored with "_" for the blank, both in the list and in
  // the block's header. The reference "img%20a.png" stays encoded in the text and is decoded only
  // to find the file "img a.png".
  EXPECT_EQ(SavePreset("My Box", "div.ini", "%background=img%20a.png&", media), "My Box");
  EXPECT_EQ(home.Read("presets/div.ini"),
            "[TEMPLATES]\r\nBlue\r\nMy_Box\r\n[END]\r\n[Blue]x[END]\r\n\r\n\r\n"
            "[My_Box]%background=img%20a.png&[END]\r\n");
  EXPECT_EQ(home.Read("presets/media/img a.png"), "picture");

  // "my box" becomes "my_box", which matches "My_Box" without regard to case. The block is
  // replaced where it stands and takes the new spelling, while the list keeps its old entry and
  // gains no second one.
  SavePreset("my box", "div.ini", "%background=img%20a.png&w=2&", media);
  EXPECT_EQ(home.Read("presets/div.ini"),
            "[TEMPLATES]\r\nBlue\r\nMy_Box\r\n[END]\r\n[Blue]x[END]\r\n\r\n\r\n"
            "[my_box]%background=img%20a.png&w=2&[END]\r\n");

  // This folder does not exist yet; loading has to create it and copy the picture out of the
  // preset store.
  const std::string fresh = home.path() + "other/media/";
  EXPECT_EQ(LoadPreset("div.ini", "My_Box", fresh), "%background=img%20a.png&w=2&");
  EXPECT_EQ(testing::ReadFileBytes(fresh + "img a.png"), "picture");

  // Kept blanks, and a file without a list gets one at its end.
  SavePreset("Two Words", "new.ini", "%a=1&", media, true);
  EXPECT_EQ(home.Read("presets/new.ini"), "\r\n\r\n[Two Words]%a=1&[END]\r\n\r\n[TEMPLATES]\r\nTwo Words\r\n[END]\r\n");
}

TEST_F(PresetsTest, PictureReferencesOfEveryKindTravelBothWays) {
  for (const char* name : {"u 1.png", "bg.png", "sub/deep.png", "h1.png", "h2.png", "b1.png", "f1.png", "cal.png"})
    home.Write(std::string("site/media/") + name, name);
  // Mixes the forms a reference can take: a url() with a folder in front that is dropped, "%20", a
  // backslash, a key given twice and a key whose first value is empty. "none.png" does not exist
  // and must not stop the save.
  const std::string text =
      "%css=url(../extimages/u%201.png)&background=sub\\deep.png&background=bg.png&_bacima=&_bacima=b1.png&"
      "head_ima=&head_ima=h1.png&head_ima=h2.png&foot_ima=f1.png&more=url(../vlm_calendar/cal.png)&"
      "miss=url(none.png)";
  SavePreset("All", "div.ini", text, media);
  // For head_ima the save skips the empty value and takes the next one, h1.png, but not h2.png.
  // Both background pictures are stored.
  EXPECT_EQ(NamesBelow(PresetMediaFolder()),
            (std::set<std::string>{"u 1.png", "bg.png", "sub/deep.png", "h1.png", "b1.png", "f1.png", "cal.png"}));

  // Loading takes the first head_ima only when it names a picture.
  const std::string fresh = home.path() + "fresh/";
  LoadPreset("div.ini", "All", fresh);
  EXPECT_EQ(NamesBelow(fresh),
            (std::set<std::string>{"u 1.png", "bg.png", "sub/deep.png", "b1.png", "f1.png", "cal.png"}));
}

// Each escaping name, were it joined as it stands, would overwrite or create
// a file outside the two media folders.
TEST(PresetMedia, PictureNamesLeavingTheirFoldersAreSkipped) {
  for (const std::string text : {"%background=../../x.png&", "%background=/abs/x.png&", "%_bacima=..%2F..%2Fx.png&",
                                 "%head_ima=sub/../../x.png&", "%css=url(../../x.png)&"}) {
    // A new home for every text, so that damage done by one cannot hide in the starting state of
    // the next.
    testing::TempFolder home;
    testing::ScopedProgramFolder programFolder(home.path());
    // Each file holds its own path, so any copy between them shows up as changed bytes. For
    // "../../x.png" the save would read site/x.png and write it over x.png in the home folder. The
    // "keep" files make the "sub" folders exist, so that "sub/../../x.png" can be resolved on
    // disk.
    for (const char* name : {"x.png", "site/x.png", "presets/x.png", "site/web/media/abs/x.png",
                             "site/web/media/sub/keep", "presets/media/sub/keep"})
      home.Write(name, name);
    const auto before = FilesBelow(home.path());
    SavePreset("Bad", "bad.ini", text, home.path() + "site/web/media/");
    LoadPreset("bad.ini", "Bad", home.path() + "site/web/media/");
    auto after = FilesBelow(home.path());
    // The preset's text is still saved; only its picture is skipped. This one new file is
    // therefore taken out before the comparison.
    after.erase("presets/bad.ini");
    EXPECT_EQ(after, before) << text;
  }
}

TEST_F(PresetsTest, SaveAsAsksForTheNameOfferingTheListedOnes) {
  home.Write("presets/div.ini", "[TEMPLATES]\r\nBlue\r\n[END]\r\n");
  home.Write("presets/div.def", "[TEMPLATES]\r\nShipped\r\n[END]\r\n");
  std::string answer = "Green";
  std::string offered, title;
  // The first dialog, the manager, is left empty because only the name dialog is used here.
  SetPresetDialogs({{}, [&](const std::string& t, const std::string& names) {
                      title = t;
                      offered = names;
                      return answer;
                    }});
  EXPECT_EQ(SavePresetAs("div.ini", "%g=1&", media), "Green");
  EXPECT_EQ(title, "Name for preset?");
  // The names are offered without the "select preset..." and manager lines, those of the second
  // file first.
  EXPECT_EQ(offered, "Shipped\r\nBlue");
  // An empty answer stands for a cancelled dialog: nothing is saved and the empty name is
  // returned. The copy of the file is taken only now, since the save above has already added
  // "Green".
  answer.clear();
  const std::string before = home.Read("presets/div.ini");
  EXPECT_EQ(SavePresetAs("div.ini", "%h=1&", media), "");
  EXPECT_EQ(home.Read("presets/div.ini"), before);
}

TEST(PresetEdit, ManagerRemovesTickedBlocksAndRewritesTheList) {
  const std::string text =
      "[TEMPLATES]\r\nBlue\r\nGreen\r\nRed\r\n[END]\r\n[blue]b[END]\r\n[Green]g[END]\r\n[Red]r[END]\r\n";
  EXPECT_EQ(PresetNames(text), (std::vector<std::string>{"Blue", "Green", "Red"}));
  // The flag marks a preset for removal, and "Blue" also finds the block headed "[blue]". Only the
  // text from header to "[END]" goes, so the line break after each removed block stays behind as
  // an empty line.
  EXPECT_EQ(RemovePresets(text, {{"Blue", true}, {"Green", false}, {"Red", true}}),
            "[TEMPLATES]\r\nGreen\r\n[END]\r\n\r\n[Green]g[END]\r\n\r\n");
  // With nothing ticked the text must come back byte for byte.
  EXPECT_EQ(RemovePresets(text, {{"Blue", false}, {"Green", false}, {"Red", false}}), text);
}

TEST_F(PresetsTest, SavingAfterTheManagerFindsTheFirstName) {
  const std::string text = "[TEMPLATES]\r\nBlue\r\nRed\r\n[END]\r\n[Blue]b[END]\r\n[Red]r[END]\r\n";
  // The list is rewritten by the removal, and its first name must still be recognised afterwards.
  // If it were not, the save would list "Blue" a second time.
  home.Write("presets/div.ini", RemovePresets(text, {{"Blue", false}, {"Red", true}}));
  SavePreset("Blue", "div.ini", "b2", media);
  EXPECT_EQ(home.Read("presets/div.ini"), "[TEMPLATES]\r\nBlue\r\n[END]\r\n[Blue]b2[END]\r\n\r\n");
}

}  // namespace
}  // namespace vlm
