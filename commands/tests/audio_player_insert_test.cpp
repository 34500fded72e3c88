// The players an audio field goes in with: the button player gets the
// project's next player number and a play list of the one address; a
// single-track player names its track as the shop's script expects it;
// a player file that is no movie, or whose frame is too large for a
// picture, is refused and nothing goes in.
#include "commands/core/inserts/audio_player_insert.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "foundation/testing/fakes.h"
#include "properties/core/media/player_settings_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct PlayerSite {
  testing::TempFolder folder;
  testing::CommandPage page;
  TWebIni settings{folder.path(), false, "Player"};
  std::string program = folder / "program/";

  bool Insert(const AudioPlayerObject& object) {
    EXPECT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    return InsertAudioPlayerObject(*page.editor, settings, program, object);
  }
  std::string InsertedTag() const { return page.editor->document().item(0).tag; }
};

TEST(AudioPlayerInsert, ButtonAndSingleTrackPlayers) {
  PlayerSite site;
  site.settings.ADVPLAYERID = 4;
  site.settings.FLASHID = 7;
  ASSERT_TRUE(site.Insert({.kind = AudioPlayerObject::Kind::Button, .address = "%mp3%"}));
  EXPECT_EQ(site.InsertedTag(),
            "%FLASH&type=FLASH&src=player.swf&width=240&height=20&w_pro=false&h_pro=false&quality=high&Version=9"
            "&params=skin%3Dapdb_4%2Exml%26list%3Dapdb_4%2Exml&id=7&wmode=2&allowFullScreen=TRUE&loop=FALSE&%");
  const props::PlayerSettings list = props::LoadPlayerSettingsFile(site.folder.path(), 4);
  EXPECT_EQ(list.skin, "html5_button.css");
  ASSERT_EQ(list.tracks.size(), 1u);
  EXPECT_EQ(list.tracks[0].path, "%mp3%");
  EXPECT_EQ(site.settings.ADVPLAYERID, 5);
  EXPECT_EQ(site.settings.FLASHID, 8);

  // The track's address is escaped as the shop page's conversion finds it.
  ASSERT_TRUE(site.Insert({.player = "Advanced MP3", .address = "%FLASH(%mp3%)%"}));
  EXPECT_EQ(site.InsertedTag(),
            "%FLASH&type=FLASH&src=singlemp3.swf&width=260&height=20&w_pro=FALSE&h_pro=FALSE&quality=high&Version=9"
            "&params=audurl%3D%25FLASH%28%25mp3%25%29%25%26id%3D%25LISTER_COUNTER%25&id=8"
            "&wmode=1&allowFullScreen=FALSE&loop=FALSE&%");
  ASSERT_TRUE(site.Insert({.player = "Advanced", .address = "x", .pageType = 143}));
  EXPECT_TRUE(site.InsertedTag().starts_with("%FLASH&type=FLASH&src=single.swf&width=320&height=260&"));
  EXPECT_NE(site.InsertedTag().find("&params=audurl%3D%25listenurl3%25&"), std::string::npos)
      << "a podcast's own track";
}

TEST(AudioPlayerInsert, APlayerFileThatIsNoMovieOrTooLargeIsRefused) {
  // A movie header whose frame is 30000 x 30000 pixels.
  const std::string huge("FWS\x0a\x1d\0\0\0\xf8\0\0\0\0\x01\x24\xf8\0\0\0\0\0\x04\x93\xe0\0\0\x18\x01\0", 29);
  struct Case {
    std::string bytes;
    const char* said;
  };
  for (const Case& c : {Case{"not a movie", "Not valid .swf file"},
                        Case{huge, "The movie's frame is too large for a page: 30000 x 30000 pixels"}}) {
    PlayerSite site;
    site.folder.Write("program/plugins/single.swf", c.bytes);
    testing::RecordingSink messages;
    const std::string before = site.page.Bytes();
    EXPECT_FALSE(site.Insert({.player = "Advanced", .address = "%FLASH(%mp3%)%"}));
    EXPECT_TRUE(messages.Contains(c.said)) << c.said;
    EXPECT_EQ(site.page.Bytes(), before);
    EXPECT_EQ(testing::EntryCount(site.folder.path() + "images"), 0) << "no placeholder picture";
  }
}

}  // namespace
}  // namespace vlm
