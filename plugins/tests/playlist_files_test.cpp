/*
 * Checks which media files a playlist text names, listed in one string where each name ends with a
 * bar. The same extraction is reached three ways: straight from text, through a reader given a
 * file path, and through the reader that PluginPorts installs.
 */
#include "plugins/core/media/playlist_files.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "plugins/core/install/plugin_ports.h"

namespace vlm {
namespace {

TEST(PlaylistPlayer, CollectPlaylistFilesReadsBothPlaylistForms) {
  const struct {
    const char* name;
    const char* playlist;
    const char* files;
  } cases[] = {
      {"tracks",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<playlist><track><path>a b.mp3</path><title>T</title>"
       "<image>c.jpg</image></track><track><path>http://x.org/?a=1&amp;b=2</path><image></image></track>"
       "</playlist>\r\n<skin path=\"../extdocs\"><component target=\"Main.Player\" com=\"dark.swf\" x=\"0\" y=\"0\"/>"
       "</skin>",
       "dark.swf|a b.mp3|c.jpg|http://x.org/?a=1&b=2|"},
      {"older attributes", "<playlist><track path=\"a.mp3\" image=\"b.jpg\"/><track path=\"noext\"/></playlist>",
       "a.mp3|b.jpg|"},
      {"nothing", "<playlist></playlist>", ""},
  };
  // The skin component's file leads, then each track's path and image in order. An empty image
  // adds nothing, a path without an extension is dropped, and an escaped ampersand comes back as a
  // plain one.
  for (const auto& c : cases) EXPECT_EQ(PlaylistFilesOf(c.playlist), c.files) << c.name;

  testing::TempFolder site;
  site.Write("apdb_3.xml", cases[1].playlist);
  PlaylistFileReader reader;
  EXPECT_EQ(reader.CollectPlaylistFiles(site.path() + "apdb_3.xml"), "a.mp3|b.jpg|");
  EXPECT_EQ(reader.CollectPlaylistFiles(site.path() + "missing.xml"), "");

  // The program's page moves read playlists through it.
  const PluginPorts installed;
  EXPECT_EQ(playlistReader().CollectPlaylistFiles(site.path() + "apdb_3.xml"), "a.mp3|b.jpg|");
}

}  // namespace
}  // namespace vlm
