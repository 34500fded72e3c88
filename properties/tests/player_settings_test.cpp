/*
 * Checks how a player's track list and skin choice are stored, exchanged and read back. The
 * settings become a text with one line of fields per track, which is also saved as a numbered file
 * in the project folder; this form keeps the track numbers and their order. The XML exchange form
 * drops the numbers, so an import hands out new ones. The skin tests cover which skins are offered
 * and how the fields of a skin's data are read. Tests that need files work in temporary folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_folder.h"
#include "properties/core/media/player_settings_file.h"
#include "properties/core/media/player_skins.h"

namespace vlm::props {
namespace {

TEST(PlayerSettingsFile, WrittenAndReadBackKeepingNumbersAndTexts) {
  PlayerSettings settings;
  settings.skin = "html5_list.css";
  // The skin data contains the same bar that separates track fields, and it still has to come back
  // as one whole text.
  settings.skinData = "400|300|TRUE|80|80|FALSE|";
  // Track 2 was moved in front of track 1: the numbers stay as they were.
  settings.tracks = {{1, "Rock 'n' \"Roll\"", "Ann & Co", "Été", "b.mp3", "", "cover b.jpg"},
                     {0, "First", "", "", "http://example.org/a.mp3", "3:10", ""}};
  const std::string text = PlayerSettingsText(settings);
  // The fields are number, title, artist, album, path, length and image. Only title, artist and
  // album are percent-encoded, which keeps a bar or line break typed there from splitting the
  // line. Path and image are written as they are, so the blank in "cover b.jpg" stays.
  EXPECT_EQ(text.substr(0, text.find("[END]")),
            "[ENTRIES]\r\n1|Rock%20%27n%27%20%22Roll%22|Ann%20%26%20Co|%C3%89t%C3%A9|b.mp3||cover b.jpg|\r\n"
            "0|First|||http://example.org/a.mp3|3:10||\r\n");
  const PlayerSettings back = ReadPlayerSettingsText(text);
  EXPECT_EQ(back.tracks, settings.tracks);
  EXPECT_EQ(back.skin, settings.skin);
  EXPECT_EQ(back.skinData, settings.skinData);

  // Quotes of older lists, a cut line and a file without blocks.
  const PlayerSettings old = ReadPlayerSettingsText(
      "[ENTRIES]\r\n4|It%5C39s|%5C34Q%5C34|||x.mp3|\r\n"
      "5|A|B|C|d.mp3|||\r\n[END]\r\n");
  // The line of track 4 has one field fewer than a full line and is skipped, without stopping the
  // reading of track 5 behind it.
  ASSERT_EQ(old.tracks.size(), 1u);
  EXPECT_EQ(old.tracks[0].title, "A");
  // Older lists hold quotes as a backslash and the decimal character code: %5C34 decodes to \34
  // and then to a double quote, and 39 stands for an apostrophe in the same way.
  EXPECT_EQ(ReadPlayerSettingsText("[ENTRIES]\r\n2|It%5C39s|%5C34Q%5C34|x|y.mp3|||\r\n[END]\r\n").tracks[0].artist,
            "\"Q\"");
  EXPECT_TRUE(ReadPlayerSettingsText("garbage").tracks.empty());
}

TEST(PlayerSettingsFile, StoredInTheProjectsSettingsFolder) {
  testing::TempFolder project;
  PlayerSettings settings;
  settings.skin = "html5_list.css";
  settings.tracks = {{0, "T", "", "", "t.mp3", "", ""}};
  SavePlayerSettingsFile(project.path(), 7, settings);
  // The folder is joined without a separator of its own, so the project path has to end in one.
  EXPECT_EQ(PlayerSettingsPath(project.path(), 7), project.path() + "ssettings/fpdb_7.ini");
  EXPECT_EQ(LoadPlayerSettingsFile(project.path(), 7).tracks, settings.tracks);
  // A settings number without a file gives an empty track list and no error.
  EXPECT_TRUE(LoadPlayerSettingsFile(project.path(), 8).tracks.empty());
}

TEST(PlayerSettingsFile, TrackListsExportedAndImportedAsXml) {
  const std::vector<PlayerTrack> tracks = {{3, "<b> & \"c\"", "Art", "", "a.mp3", "1:00", ""},
                                           {5, "Two", "", "Alb", "http://x.org/?a=1&b=2", "", "c.jpg"}};
  const std::string xml = ExportPlayerTracks(tracks);
  // Fields without a value are still written as empty elements, and quotes and angle brackets
  // become entities. The track's number 3 does not appear.
  EXPECT_EQ(xml.substr(0, xml.find("\r\n")),
            "<track><path>a.mp3</path><title>&lt;b&gt; &amp; &quot;c&quot;</title><artist>Art</artist><album></album>"
            "<len>1:00</len><image></image></track>");
  // The second argument is the number for the first imported track, and the following ones count
  // up from it: the tracks exported as 3 and 5 come back as 2 and 3.
  const std::optional<std::vector<PlayerTrack>> back = ImportPlayerTracks(xml, 2);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].title, "<b> & \"c\"");
  EXPECT_EQ((*back)[0].number, 2);
  EXPECT_EQ((*back)[1].path, "http://x.org/?a=1&b=2");
  EXPECT_EQ((*back)[1].number, 3);
  EXPECT_EQ(ExportPlayerTracks({}), "");
  // Callers can tell the two results apart: broken XML gives no value at all, while well-formed
  // XML without tracks gives an empty list.
  EXPECT_FALSE(ImportPlayerTracks("<track><path>a</track>", 0)) << "does not parse";
  EXPECT_TRUE(ImportPlayerTracks("<list/>", 0)->empty()) << "no tracks";
}

TEST(PlayerSkins, ListedWithTheirBlocksOnly) {
  testing::TempFolder program;
  program.Write(
      "plugins/advplayer/skins.ini",
      "<html5_list.css>400|300|TRUE|80|60|FALSE|||list.js|</html5_list.css>\r\n<dark.swf>1|2|</dark.swf>\r\n");
  program.Write("plugins/advplayer/skins/html5_list.css", "");
  program.Write("plugins/advplayer/skins/dark.swf", "");
  program.Write("plugins/advplayer/skins/mine.css", "");
  program.Write("webtemplates/___shared/jwplayer/glow/glow.xml", "");
  program.Write("webtemplates/___shared/jwplayer/empty/readme.txt", "");
  // A skin in the skins folder is listed only if skins.ini has a block for it, so mine.css is
  // missing. A jwplayer folder counts only with its own XML file, which leaves out "empty", and
  // the bare "jwplayer_" entry is listed besides the folders.
  EXPECT_EQ(ListPlayerSkins(program.path()),
            (std::vector<std::string>{"dark.swf", "html5_list.css", "jwplayer_", "jwplayer_glow"}));
  EXPECT_TRUE(std::filesystem::exists(program.path() + "plugins/advplayer/skins/mine.css")) << "never deleted";

  // The fields are read by position: width, height, cover, cover width, cover height, video.
  const PlayerSkinSize size = ReadPlayerSkinSize(
      PlayerSkinData("<html5_list.css>400|300|TRUE|80|60|FALSE|||list.js|</html5_list.css>", "html5_list.css"));
  EXPECT_EQ(size.width, 400);
  EXPECT_EQ(size.height, 300);
  EXPECT_TRUE(size.cover);
  EXPECT_EQ(size.coverHeight, 60);
  EXPECT_FALSE(size.video);
  // Empty skin data does not give a width of 0 but the default of 800.
  EXPECT_EQ(ReadPlayerSkinSize("").width, 800);
  EXPECT_TRUE(IsHtml5PlayerSkin("html5_list.css"));
  EXPECT_FALSE(IsHtml5PlayerSkin("jwplayer_glow"));
}

}  // namespace
}  // namespace vlm::props
