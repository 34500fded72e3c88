// An audio file with one of the program's shipped players: the file and the
// player's movie go into the site's extdocs/, the object names both at the
// player's size; a player that is no movie, or lies outside the plugins
// folder, is refused and nothing goes in.
#include "commands/core/inserts/flash_audio_insert.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A project folder, a page and the site's settings for one insertion. The folder is declared first
// because the settings and the song are initialised from its path, and members are built in the
// order of declaration.
struct AudioSite {
  testing::TempFolder folder;
  testing::CommandPage page;
  TWebIni settings{folder.path(), false, "Audio"};
  std::string song = folder.Write("music/my song.mp3", "mp3 bytes");

  bool Insert(const std::string& program, const std::string& player) {
    // With the caret at the very start the new object becomes item 0, which is where the tests
    // look for it. EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    return InsertFlashAudioObject(*page.editor, settings, program, song, player);
  }
};

TEST(FlashAudioInsert, TheShippedPlayerPlaysTheFileFromTheSite) {
  AudioSite site;
  // The object takes the current number, 3, and the counter moves on to 4 for the next one.
  site.settings.FLASHID = 3;
  ASSERT_TRUE(site.Insert(std::string(VLM_SOURCE_DIR) + "program-folder/", "auddark.swf"));
  // The player's parameters sit inside one field of the tag, so their own separators are escaped:
  // & as %26 and = as %3D. The space in "my song" becomes a plus that is escaped in turn, giving
  // my%2Bsong.
  EXPECT_EQ(site.page.editor->document().item(0).tag,
            "%FLASH&type=FLASH&src=auddark.swf&width=300&height=40&w_pro=FALSE&h_pro=FALSE&quality=high&Version=9"
            "&params=audurl%3Dmy%2Bsong%2Emp3%26name%3Dmy%2Bsong%26va%3D1%26vb%3D1&id=3"
            "&wmode=1&allowFullScreen=FALSE&loop=TRUE&%");
  EXPECT_EQ(testing::ReadFileBytes(site.folder.path() + "web/extdocs/my song.mp3"), "mp3 bytes");
  EXPECT_TRUE(IsFile(site.folder.path() + "web/extdocs/auddark.swf"));
  EXPECT_EQ(site.settings.FLASHID, 4);
}

TEST(FlashAudioInsert, APlayerThatIsNoMovieOrLiesElsewhereIsRefused) {
  // An empty text in the second column means that no message is checked for that player.
  const struct {
    const char* player;
    const char* said;
  } cases[] = {{"audbroken.swf", "Not valid .swf file"}, {"../auddark.swf", ""}};
  for (const auto& c : cases) {
    AudioSite site;
    site.folder.Write("program/plugins/audbroken.swf", "not a movie");
    // This file lies where ../auddark.swf leads from the plugins folder, and it starts with the
    // SWF signature. The second case is therefore refused for its place, not for being absent or
    // no movie.
    site.folder.Write("program/auddark.swf", "FWS");
    testing::RecordingSink messages;
    const std::string before = site.page.Bytes();
    EXPECT_FALSE(site.Insert(site.folder / "program/", c.player)) << c.player;
    if (*c.said) {
      EXPECT_TRUE(messages.Contains(c.said)) << c.player;
    }
    EXPECT_EQ(site.page.Bytes(), before) << c.player;
    // The audio file itself is fine in both cases, so this shows that the player is checked before
    // anything is copied.
    EXPECT_FALSE(IsFile(site.folder.path() + "web/extdocs/my song.mp3")) << c.player;
  }
}

TEST(FlashAudioInsert, AnAudioListPlaysItsFilesFromThePagesFolderInTheChosenSkin) {
  AudioSite site;
  site.settings.FLASHID = 5;
  const std::string program = std::string(VLM_SOURCE_DIR) + "program-folder/";
  const std::string page = site.folder.path() + "web/en/";
  const std::string other = site.folder.Write("music/b.mp3", "b bytes");
  ASSERT_TRUE(site.page.editor->SetCaret({{}, 0, 0}));
  ASSERT_TRUE(InsertAudioListObject(*site.page.editor, site.settings, program, {site.song, other}, "list_dark", page));
  // In the list form only the & between parameters is escaped, as %26. The comma separates the
  // file names, so the list stays readable as my+song.mp3,b.mp3.
  EXPECT_EQ(site.page.editor->document().item(0).tag,
            "%FLASH&type=FLASH&src=auda.swf&width=300&height=120&w_pro=FALSE&h_pro=FALSE&quality=high&Version=9"
            "&params=mp3dir=mp3%26mp3list=my+song.mp3,b.mp3%26skin=list_dark&id=5"
            "&wmode=1&allowFullScreen=FALSE&loop=FALSE&%");
  // The listed files go to mp3/ beside the page, which is what mp3dir=mp3 names, while the player
  // still goes to the site's extdocs/.
  EXPECT_EQ(testing::ReadFileBytes(page + "mp3/my song.mp3"), "mp3 bytes");
  EXPECT_EQ(testing::ReadFileBytes(page + "mp3/b.mp3"), "b bytes");
  EXPECT_TRUE(IsFile(site.folder.path() + "web/extdocs/auda.swf"));

  // A skin the program lacks is refused before anything is copied.
  AudioSite refused;
  // The recorder has to exist before the call, or the message would be missed.
  testing::RecordingSink messages;
  ASSERT_TRUE(refused.page.editor->SetCaret({{}, 0, 0}));
  const std::string before = refused.page.Bytes();
  EXPECT_FALSE(InsertAudioListObject(*refused.page.editor, refused.settings, program, {refused.song}, "../list_dark",
                                     refused.folder.path() + "web/"));
  EXPECT_TRUE(messages.Contains("The audio list's skin is not installed")) << "a clear message";
  EXPECT_EQ(refused.page.Bytes(), before);
  EXPECT_FALSE(IsFile(refused.folder.path() + "web/mp3/my song.mp3"));
}

}  // namespace
}  // namespace vlm
