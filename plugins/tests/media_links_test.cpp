/*
 * Expands pages that hold media marker links inside a temporary project, then checks the markup,
 * the files copied into the site and the playlists written beside the page. The fixture's project
 * folder and page description are shared by its helpers, so player settings and image databases
 * have to be written before the link that names them is expanded. Markup is also passed to the
 * tidy command, which catches broken nesting that a text search would miss. The shipped list
 * player and slideshow scripts run in a JavaScript engine over small fake page objects that record
 * what was played or shown.
 */
#include "plugins/core/media/media_links.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <chrono>
#include <filesystem>
#include <map>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "imaging/core/images/image_database.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/media/playlist_files.h"
#include "plugins/tests/script_engine_app.h"
#include "properties/core/media/player_settings_file.h"

namespace vlm {
namespace {

// The two script marks are where tags can be inserted; the swfobject tag, for one, goes right
// before the end mark. Language, charset and title are there so that tidy has a complete page to
// judge.
constexpr const char* kPageHead =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title>"
    "<!--scripts--><!--endscripts--></head><body>\n";

// Callers end href with "&%", which closes the marker: "src=a.swf&%" becomes the link target
// "%FLASH&type=FLASH&src=a.swf&%".
std::string Anchor(const std::string& href) {
  return "<a href=\"%FLASH&type=FLASH&" + href + "\"><img src=\"f.gif\" alt=\"\"></a>";
}

// googletest builds a new fixture for each test, so a test may change page or fill the project
// without affecting the next one.
class MediaLinks : public ::testing::Test {
 protected:
  // The page lies one folder below the site root, so site files are reached through "../", as in
  // ../extdocs/intro.swf. The program folder is the shipped one, which makes the copied styles and
  // scripts the real files.
  MediaLinks() {
    page.projectFolder = project.path();
    page.programFolder = VLM_SHIPPED_FOLDER;
    page.pageFolder = "music/";
    page.pageType = 1;
  }

  // The id ties the settings to a link: skin=apdb_4.xml reads what Player(4, ...) saved. In a
  // track the second field is the title, the third the artist, the fifth the file, the sixth the
  // length and the last the picture.
  void Player(int id, const std::string& skin, std::vector<props::PlayerTrack> tracks) {
    props::SavePlayerSettingsFile(project.path(), id, {std::move(tracks), skin, ""});
  }

  // The div around the body makes an empty result visible: a link that expands to nothing leaves
  // exactly "<div></div>".
  std::string Expand(const std::string& body) {
    return ExpandMediaLinks(std::string(kPageHead) + "<div>" + body + "</div>\n</body></html>\n", page);
  }

  // Returns an empty string when tidy finds no error. Its exit code is 1 for warnings and 2 for
  // errors, so warnings pass and the output is handed back from 2 upwards.
  std::string TidyErrors(const std::string& html) {
    const std::string file = project.Write("tidy.html", html);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + file + "'");
    return tidy.exitCode < 2 ? std::string() : tidy.output;
  }

  testing::TempFolder project;
  MediaLinkPage page;
};

// Expands one link per table row. Values that cannot be used fall back instead of reaching the
// markup: plistsize=12px gives the default 250px, and an unknown plistpos gives plist_right. On
// the watch page the parameters autoplay=1 and em=0 leave just "?autoplay=1" in the embed address.
TEST_F(MediaLinks, EachLinkKindGivesItsEmbed) {
  // The skin text decides the output. A .css name gives the styled HTML list, the two jwplayer
  // names fall back to the html5_light list, and a .swf name gives an object with a playlist file.
  Player(4, "html5_light.css", {{0, "Night", "Ann", "Dawn", "night song.mp3", "3:10", ""}});
  Player(5, "jwplayer_", {{0, "One", "", "", "one.mp3", "", ""}});
  Player(6, "jwplayer6_blue", {{0, "One", "", "", "https://cdn.example.org/one.mp3", "", ""}});
  Player(7, "dark.swf", {{0, "Flash", "", "", "f.mp3", "", "f.jpg"}});
  const struct {
    const char* name;
    std::string href;
    std::vector<std::string> holds;
    // Searched for in the whole page, not just in the embed, so a lone "%" in the first row shows
    // that no piece of the marker is left anywhere.
    std::vector<std::string> lacks;
  } cases[] = {
      {"local movie",
       "src=intro.swf&width=300&height=200&quality=high&wmode=FALSE&bgcolor=255&allowFullScreen=TRUE&loop=FALSE&%",
       {"<object id=\"flashid_1\" type=\"application/x-shockwave-flash\" data=\"../extdocs/intro.swf\" width=\"300\" "
        "height=\"200\">",
        "height=\"200\">\r\n<a href=\"../extdocs/intro.swf\">intro.swf</a>\r\n</object>"},
       {"<param", "intro.swf?", "%"}},
      {"transparent movie with parameters, own id",
       "src=a.swf&id=9&wmode=TRUE&bgcolor=255&params=x%3D1%26y%3D2&flashimage=pic%20one.jpg&%",
       {"id=\"flash_9\"", "data=\"../extdocs/a.swf?x=1&amp;y=2\"",
        "<a href=\"../extdocs/a.swf\"><img src=\"pic%20one.jpg\" alt=\"a.swf\"></a>"},
       {"bgcolor", "width="}},
      {"audio player",
       "src=aud1.swf&width=200&height=20&params=audurl%3Dmy+song.mp3&%",
       {"<audio controls preload=\"none\" src=\"../extdocs/my%20song.mp3\">"},
       {"<link"}},
      {"shipped audio player",
       "src=auddark.swf&width=300&height=40&params=audurl%3Dmy+song.mp3%26name%3Dmy+song&%",
       {"<audio class=\"auddark\" controls preload=\"none\" src=\"../extdocs/my%20song.mp3\">",
        "<link type=\"text/css\" href=\"../extdocs/auddark.css\" rel=\"stylesheet\">"},
       {}},
      {"audio list with a shipped skin",
       "src=auda.swf&width=300&height=120&params=mp3dir%3Dmp3%26mp3list%3DSong+One.mp3,b.mp3%26skin%3Dlist_dark&%",
       {"<ol class=\"audlist list_dark\"><li>Song One<audio controls preload=\"none\" src=\"mp3/Song%20One.mp3\">",
        "<li>b<audio controls preload=\"none\" src=\"mp3/b.mp3\">",
        "<link type=\"text/css\" href=\"../extdocs/list_dark.css\" rel=\"stylesheet\">"},
       {}},
      {"audio list of an older project",
       "src=auda.swf&params=mp3dir%3Dmp3%26MP3LIST%3Db.mp3%26&%",
       {"<ol class=\"audlist\"><li>b<audio"},
       {"<link"}},
      {"player named outside the plugins folder",
       "src=aud..%2Fauddark.swf&params=audurl%3Da.mp3&%",
       {"<audio controls"},
       {"class=", "<link"}},
      {"https source",
       "src=https%3A%2F%2Fcdn.example.org%2Fm.swf&width=10&height=10&%",
       {"data=\"https://cdn.example.org/m.swf\""},
       {"extdocs"}},
      {"protocol-relative source",
       "src=%2F%2Fcdn.example.org%2Fm.swf&%",
       {"data=\"//cdn.example.org/m.swf\""},
       {"extdocs"}},
      {"video-site short link",
       "src=https%3A%2F%2Fyoutu.be%2FdQw4w9WgXcQ&width=640&height=360&youtube=true&%",
       {"<iframe class=\"video_embed\" src=\"https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ\" "
        "style=\"width:640px;max-width:100%;height:auto;aspect-ratio:640 / 360;\""},
       {"<object", "youtu.be"}},
      {"video-site watch page",
       "src=http%3A%2F%2Fwww.youtube.com%2Fwatch%3Fv%3DdQw4w9WgXcQ%26feature%3Dx&width=499&height=300&w_pro=false&"
       "params=%26autoplay%3D1%26em%3D0&youtube=true&%",
       {"embed/dQw4w9WgXcQ?autoplay=1\"", "width:100%;"},
       {"feature", "<object"}},
      {"video-site playlist",
       "src=https%3A%2F%2Fwww.youtube.com%2Fembed%2Fvideoseries%3Flist%3DPLabcdefghijkl&youtube=true&%",
       {"embed/videoseries?list=PLabcdefghijkl\""},
       {"<object"}},
      {"list player",
       "src=player.swf&width=400&height=300&skin=apdb_4.xml&%",
       {"<div class=\"playerbox html5_light plist_right\" "
        "style=\"display:flex;flex-wrap:wrap;width:400px;max-width:100%;\">"
        "<div class=\"p_screen\" style=\"flex:1 1 160px;\"><a href=\"#\" class=\"p_play\">Play</a> "
        "<span class=\"p_now\">Night 3:10</span></div><ul class=\"html5_light playlist\" style=\"flex:0 1 "
        "250px;max-width:100%;box-sizing:border-box;\">"
        "<li><a href=\"night%20song.mp3\">Night 3:10</a>",
        "<span class=\"p_artist\">Ann</span>", "<link type=\"text/css\" href=\"../extdocs/html5_light.css\"",
        "<script src=\"../extdocs/page-player.js\"></script>", "<script src=\"../extdocs/soundmanager2.js\"></script>"},
       {"<object"}},
      {"list player that plays once",
       "src=player.swf&skin=apdb_4.xml&params=skin%3Dapdb_4.xml%26repeat%3D0&%",
       {"<ul class=\"html5_light playlist playlist_once\" "},
       {}},
      {"list at the left, as wide as set",
       "src=player.swf&width=400&skin=apdb_4.xml&plistpos=left&plistsize=180&%",
       {"<div class=\"playerbox html5_light plist_left\" "
        "style=\"display:flex;flex-wrap:wrap;width:400px;max-width:100%;\">"
        "<ul class=\"html5_light playlist\" style=\"flex:0 1 180px;max-width:100%;box-sizing:border-box;\">",
        "</ul><div class=\"p_screen\" style=\"flex:1 1 160px;\">"},
       {}},
      {"list below, as high as set",
       "src=player.swf&width=400&skin=apdb_4.xml&plistpos=bottom&plistsize=300&%",
       {"<div class=\"playerbox html5_light plist_bottom\" style=\"width:400px;max-width:100%;\"><div "
        "class=\"p_screen\">"
        "<a href=\"#\" class=\"p_play\">Play</a> <span class=\"p_now\">Night 3:10</span></div>"
        "<ul class=\"html5_light playlist\" style=\"height:300px;overflow:auto;box-sizing:border-box;\">"},
       {"flex"}},
      {"list above",
       "src=player.swf&skin=apdb_4.xml&plistpos=top&%",
       {"<div class=\"playerbox html5_light plist_top\" style=\"max-width:100%;\">"
        "<ul class=\"html5_light playlist\" style=\"height:250px;overflow:auto;box-sizing:border-box;\">",
        "</ul><div class=\"p_screen\">"},
       {}},
      {"no list",
       "src=player.swf&skin=apdb_4.xml&plistpos=none&%",
       {"plist_none", "<ul class=\"html5_light playlist\" style=\"display:none;\">"},
       {}},
      {"unknown place and size",
       "src=player.swf&skin=apdb_4.xml&plistpos=%22x&plistsize=12px&%",
       {"plist_right", "flex:0 1 250px;"},
       {"\"x", "12px"}},
      {"outside player's skin",
       "src=player.swf&skin=apdb_5.xml&%",
       {"<ul class=\"html5_light playlist\" ", "one.mp3"},
       {"jwplayer"}},
      {"outside player 6 skin, remote track",
       "src=player.swf&skin=apdb_6.xml&%",
       {"<a href=\"https://cdn.example.org/one.mp3\">"},
       {"jwplayer", "../https"}},
      {"Flash player skin",
       "src=player.swf&width=300&height=200&skin=apdb_7.xml&%",
       {"data=\"player.swf\"", "<a href=\"f.mp3\">Flash</a><br>\r\n</object>"},
       {"<ul"}},
      {"player without database",
       "src=player.swf&skin=apdb_8.xml&%",
       {"<div></div>"},
       {"<object", "player.swf", "<ul"}},
      {"player id not digits", "src=player.swf&skin=apdb_..%2F4.xml&%", {"<div></div>"}, {"<object", "<ul", "Night"}},
  };
  // The rows share one project folder and their copied files pile up there. The file checks after
  // the loop rely on the auddark.swf, apdb_4 and apdb_7 rows having run.
  for (const auto& c : cases) {
    const std::string html = Expand(Anchor(c.href));
    for (const std::string& part : c.holds)
      EXPECT_NE(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
    for (const std::string& part : c.lacks)
      EXPECT_EQ(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
    // Runs for every row, including those whose link vanishes, since the page around it must stay
    // valid as well.
    EXPECT_EQ(TidyErrors(html), "") << c.name << "\n" << html;
  }
  // The player's look goes into the site beside the file it plays.
  EXPECT_EQ(LoadTextFile(project.path() + "web/extdocs/auddark.css"),
            LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/auddark.css"));
  // The Flash skin's playlist lies beside the page; the page moves read it.
  EXPECT_EQ(PlaylistFileReader().CollectPlaylistFiles(project.path() + "web/music/apdb_7.xml"),
            "dark.swf|f.mp3|f.jpg|");
  // A later build leaves the unchanged copies alone, so publishing skips them.
  std::map<std::string, std::filesystem::file_time_type> copied;
  // These are the style and scripts that the html5_light list brings along.
  for (const char* file : {"html5_light.css", "page-player.js", "soundmanager2.js"}) {
    const std::string path = project.path() + "web/extdocs/" + file;
    // Has to stop the test on failure, because last_write_time throws for a file that does not
    // exist.
    ASSERT_TRUE(IsFile(path)) << file;
    // Set back a whole day, so that a rewrite shows however coarse the file system's clock is.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(24));
    // Read back instead of computed, as the file system may round the time it stores.
    copied[path] = std::filesystem::last_write_time(path);
  }
  // The same link once more stands for the later build; copies with equal content must keep the
  // time set above.
  Expand(Anchor("src=player.swf&skin=apdb_4.xml&%"));
  for (const auto& [path, time] : copied) EXPECT_EQ(std::filesystem::last_write_time(path), time) << path;
  // The skin named by player 7 is not put into extdocs, although the playlist lists it.
  EXPECT_FALSE(IsFile(project.path() + "web/extdocs/dark.swf"));
}

TEST_F(MediaLinks, IntroPageTakesRootPathsAndIdsRestartPerPage) {
  page.pageType = 110;
  page.pageFolder = "";
  const std::string body = Anchor("src=a.swf&%") + " and " + Anchor("src=b.swf&%");
  const std::string first = Expand(body);
  EXPECT_NE(first.find("id=\"flashid_1\" type=\"application/x-shockwave-flash\" data=\"extdocs/a.swf\""),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("id=\"flashid_2\" type=\"application/x-shockwave-flash\" data=\"extdocs/b.swf\""),
            std::string::npos)
      << first;
  // The numbering starts at 1 with each call. A counter kept between calls would give flashid_3
  // here and make an unchanged page differ from build to build.
  EXPECT_EQ(Expand(body), first);
}

// The first link lacks its "</a>". Pairing it with the end tag of the next link would swallow
// both, so it must stay exactly as written while the complete link after it still becomes an
// object.
TEST_F(MediaLinks, LinkWithoutEndStaysAndTheScanGoesOn) {
  const std::string broken = "<a href=\"%FLASH&type=FLASH&src=cut.swf&%\"><img src=\"f.gif\" alt=\"\">";
  const std::string html = Expand(broken + "<br>" + Anchor("src=whole.swf&%"));
  EXPECT_NE(html.find(broken + "<br>"), std::string::npos) << html;
  EXPECT_NE(html.find("data=\"../extdocs/whole.swf\""), std::string::npos) << html;
}

// Track texts reach two outputs with their own escaping: the page's HTML for the button skin and
// the XML playlist for the .swf skin. The titles carry quotes and closing tags that would break
// out of either one if copied raw.
TEST_F(MediaLinks, TrackTextsStayInert) {
  Player(3, "html5_button.css",
         {{0, "He said \"hi\" </script><script>alert(1)</script>", "A & B", "", "a.mp3", "", "c over.jpg"}});
  Player(2, "x.swf", {{0, "</track><x>", "", "", "b&c.mp3", "", ""}});
  // The text between the links closes the wrapper div of Expand and opens another, which puts both
  // players on one page in separate blocks.
  const std::string html =
      Expand(Anchor("src=player.swf&skin=apdb_3.xml&%") + "</div><div>" + Anchor("src=player.swf&skin=apdb_2.xml&%"));
  // The raw end tag must be gone; in its escaped form the title reads "&lt;/script&gt;", so this
  // search finds nothing.
  EXPECT_EQ(html.find("alert(1)</script>"), std::string::npos) << html;
  EXPECT_NE(html.find("He said &quot;hi&quot; &lt;/script&gt;"), std::string::npos) << html;
  // The html5_button skin gives a link with the sm2_button class and loads its own script,
  // mp3-player-button.js.
  EXPECT_NE(html.find("<a href=\"a.mp3\" class=\"sm2_button\">"), std::string::npos) << html;
  EXPECT_NE(html.find("src=\"c%20over.jpg\""), std::string::npos) << html;
  EXPECT_NE(html.find("mp3-player-button.js"), std::string::npos) << html;
  EXPECT_EQ(TidyErrors(html), "") << html;
  const std::string playlist = LoadTextFile(project.path() + "web/music/apdb_2.xml");
  EXPECT_NE(playlist.find("<path>b&amp;c.mp3</path><title>&lt;/track&gt;&lt;x&gt;</title>"), std::string::npos)
      << playlist;
  // Reading the playlist back undoes the XML escape: b&amp;c.mp3 in the file becomes b&c.mp3, the
  // name on disk. The skin comes first, and every name is closed by "|".
  EXPECT_EQ(PlaylistFilesOf(playlist), "x.swf|b&c.mp3|");
}

// A built viewer's own script run after the shared slideshow script over
// stand-ins of its main view "view", its caption "caption" and whatever
// Stubs add (an element "music" stands for its sound track); the value of
// Then, or the error.
std::string RunViewerScript(const std::string& html, const std::string& number, const std::string& stubs,
                            const std::string& then) {
  testing::EnsureScriptApplication();
  QJSEngine engine;
  // The element ids in the page are built from this name: for number 3 they are mainviewimdb3,
  // slidecaption_imdb3 and music_imdb3.
  const std::string id = "imdb" + number;
  // Order matters: the fake elements come first, then the shared script, then the page's own
  // script that calls into it, and last the expression to read. The end mark includes "</object>",
  // so the extract runs up to the script that closes the viewer.
  const std::string script =
      "var view = {src: ''}, caption = {textContent: ''}, music = null;" + stubs +
      "var document = {getElementsByName: function () { return []; }, getElementById: function (id) {"
      " return id == 'mainview" +
      id + "' ? view : id == 'slidecaption_" + id + "' ? caption : id == 'music_" + id + "' ? music : null; }};\n" +
      LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/slideshow2.js") + "\n" +
      ExtractBetween(html, "<script type=\"text/javascript\">", "</script>\r\n</object>") + "\n" + then;
  // The value of the last expression is the result. An exception comes back as its message, so a
  // failing comparison prints the cause.
  return engine.evaluate(QString::fromStdString(script)).toString().toStdString();
}

// Covers a viewer that waits for a click, one that starts by itself with sound, and one whose
// database is absent.
TEST_F(MediaLinks, ImageViewerShowsItsPicturesAndPlaysItsSoundWithoutFlash) {
  ImageDatabase database = NewImageDatabase(true);
  // The caption mixes "&", quotes, a comma and an end tag, as it has to survive both the alt
  // attribute and the viewer's script.
  database.pictures = {{"a.jpg", "Fish & \"chips\", </script>", ""}, {"b.jpg", "Second", "https://example.org/"}};
  // The database lies beside the page in web/music, where the link's database=imdb_3.xml is looked
  // up.
  project.Write("web/music/imdb_3.xml", ImageDatabaseXml(database));
  project.Write("web/images/slideshow/a.jpg", "a");
  project.Write("web/images/slideshow/b.jpg", "b");
  // Inside params the separator is written %26; a plain "&" would end params and make
  // captionBarVisible a parameter of the link itself.
  const std::string html = Expand(Anchor(
      "src=zivuziriv.swf&width=600&height=480&pgdir=true&params=database=imdb_3.xml%26captionBarVisible=alwaysVisible"
      "&id=4&wmode=0&allowFullScreen=TRUE&loop=FALSE&%"));
  SCOPED_TRACE(html);
  EXPECT_NE(html.find("<img id=\"mainviewimdb3\" src=\"../images/slideshow/a.jpg\" alt=\"Fish &amp; &quot;chips&quot;, "
                      "&lt;/script&gt;\">"),
            std::string::npos);
  // The viewer has to stand before "</object>", as a browser shows an object's inner content when
  // it cannot run the movie.
  EXPECT_LT(html.find("<div class=\"vlm-viewer\">"), html.find("</object>"));
  EXPECT_NE(html.find("<script src=\"../extimages/scripts/slideshow2.js\""), std::string::npos);
  EXPECT_TRUE(IsFile(project.path() + "web/extimages/scripts/slideshow2.js"));
  // Follows the main view's src from the page's folder, as a browser would, and must arrive at the
  // picture written above.
  EXPECT_TRUE(IsFile(project.path() + "web/music/../images/slideshow/a.jpg"));
  EXPECT_EQ(TidyErrors(html), "");
  // The page's own script runs after the shared one; Next shows the second
  // picture in the main view and its caption beside it.
  EXPECT_EQ(RunViewerScript(html, "3", "", "Next(imdb3_obj, 'imdb3'); view.src + '|' + caption.textContent;"),
            "../images/slideshow/b.jpg|Second");
  EXPECT_EQ(html.find("<audio"), std::string::npos) << "no sound track";
  // The database parameters here carry no slideshow=1, so the page must not contain the call that
  // starts the show.
  EXPECT_EQ(html.find("RunShow("), std::string::npos) << "it waits for a click";

  // A viewer that starts by itself runs its show; its sound track plays
  // below the pictures, the second track after the first.
  database.pictures = {{"c.jpg", "C", ""}, {"d.jpg", "D", ""}};
  // This path is put in front of each track, and the result is encoded for the URL: "one song.mp3"
  // becomes ../images/slideshow/one%20song.mp3.
  database.musicPath = "../images/slideshow/";
  database.tracks = {"one song.mp3", "two.mp3"};
  project.Write("web/music/imdb_5.xml", ImageDatabaseXml(database));
  const std::string running = Expand(Anchor("src=zivuziriv.swf&params=database=imdb_5.xml%26slideshow%3D1&%"));
  EXPECT_NE(running.find("<audio id=\"music_imdb5\" class=\"vlm-viewer-music\" controls=\"controls\" preload=\"none\" "
                         "autoplay=\"autoplay\" src=\"../images/slideshow/one%20song.mp3\"></audio>"),
            std::string::npos)
      << running;
  EXPECT_EQ(TidyErrors(running), "") << running;
  // Declares music again and so replaces the null set by RunViewerScript. setInterval keeps the
  // callback instead of timing it, and addEventListener keeps the "ended" handler, so the test can
  // fire both itself.
  const std::string music =
      "var tick = null, music = {src: '', ended: null, play: function () { return null; },"
      " addEventListener: function (e, f) { if (e == 'ended') this.ended = f; }};"
      "function setInterval(f) { tick = f; return 1; }";
  // One tick moves from c.jpg to d.jpg, and the end of the first track loads two.mp3.
  EXPECT_EQ(RunViewerScript(running, "5", music, "tick(); music.ended(); view.src + '|' + music.src;"),
            "../images/slideshow/d.jpg|../images/slideshow/two.mp3");

  // Without its database the viewer falls back to its movie link.
  const std::string missing = Expand(Anchor("src=zivuziriv.swf&params=database=imdb_9.xml&%"));
  // No imdb_9.xml was written, so nothing of the viewer may appear.
  EXPECT_EQ(missing.find("vlm-viewer"), std::string::npos) << missing;
}

// The shipped list player script over one list of two tracks that starts by
// itself: the tracks it plays while each one ends in turn.
std::string TracksPlayedByTheListPlayer(const std::string& listClasses) {
  testing::EnsureScriptApplication();
  QJSEngine engine;
  // play just records the address and keeps its end callback, so no sound is needed. The closing
  // loop fires at most three of these callbacks in turn; without that limit a repeating list would
  // go on forever.
  const std::string script =
      "var played = [], ends = [], loaded = null, window = {};"
      "function classes(names) { return {contains: function (c) { return names.indexOf(c) >= 0; },"
      " add: function () {}, remove: function () {}}; }"
      "function track(href) { return {href: href, parentNode: {classList: classes([])}, addEventListener: function () "
      "{}}; }"
      "var links = [track('a.mp3'), track('b.mp3')];"
      "var list = {classList: classes('" +
      listClasses +
      "'.split(' ')), querySelectorAll: function () { return links; }};"
      "var document = {addEventListener: function (e, f) { loaded = f; },"
      " querySelectorAll: function () { return [list]; }};"
      "window.soundManager = {autoStart: true, stop: function () {},"
      " play: function (url, onStop, onEnd) { played.push(url); ends.push(onEnd); }};\n" +
      LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/advplayer/skins/page-player.js") +
      "\nloaded(); for (var i = 0; i < 3 && ends.length > i; ++i) ends[i](); played.join(',');";
  const QJSValue result = engine.evaluate(QString::fromStdString(script));
  return result.toString().toStdString();
}

// Starting by itself plays a; the three ends then give b, a and b, four tracks in total. With
// playlist_once the end of b starts nothing, so the loop runs out of callbacks after two tracks.
// That class is what a link with repeat=0 puts on its list.
TEST(ListPlayerScript, TheListStartsAgainAfterItsLastTrackUnlessItPlaysOnce) {
  EXPECT_EQ(TracksPlayedByTheListPlayer("html5_light playlist"), "a.mp3,b.mp3,a.mp3,b.mp3");
  EXPECT_EQ(TracksPlayedByTheListPlayer("html5_light playlist playlist_once"), "a.mp3,b.mp3");
}

// The shipped list player script over a list of two tracks in a player box:
// the Play of its screen clicked `clicks` times while nothing ends. Returns
// the tracks played, the screen's text and the stops.
std::string PlayerScreenAfterClicks(int clicks) {
  testing::EnsureScriptApplication();
  QJSEngine engine;
  // The box answers ".p_now" with the text element and any other selector with the Play link,
  // whose click handler is kept. stop counts itself and calls the callback given to the last play,
  // which is how the script learns that the sound stopped. autoStart is off, so nothing plays
  // before the first click.
  const std::string script =
      "var played = [], stops = 0, loaded = null, window = {}, click = null;"
      "function classes(names) { return {contains: function (c) { return names.indexOf(c) >= 0; },"
      " add: function () {}, remove: function () {}}; }"
      "function track(href, text) { return {href: href, textContent: text, parentNode: {classList: classes([])},"
      " addEventListener: function () {}}; }"
      "var links = [track('a.mp3', 'A'), track('b.mp3', 'B')];"
      "var now = {textContent: '-'}, play = {addEventListener: function (e, f) { click = f; }};"
      "var box = {classList: classes(['playerbox']), querySelector: function (s) { return s == '.p_now' ? now : play; "
      "}};"
      "var list = {parentNode: box, classList: classes(['playlist']), querySelectorAll: function () { return links; }};"
      "var document = {addEventListener: function (e, f) { loaded = f; },"
      " querySelectorAll: function () { return [list]; }};"
      "var onStop = null;"
      "window.soundManager = {autoStart: false, stop: function () { ++stops; if (onStop) onStop(); },"
      " play: function (url, stopped) { played.push(url); onStop = stopped; }};\n" +
      LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/advplayer/skins/page-player.js") +
      "\nloaded(); for (var i = 0; i < " + std::to_string(clicks) +
      "; ++i) click({preventDefault: function () {}});"
      "played.join(',') + '|' + now.textContent + '|' + stops;";
  return engine.evaluate(QString::fromStdString(script)).toString().toStdString();
}

// Play works as a switch: the first click plays a.mp3, the second stops it, and the third starts
// a.mp3 again instead of going on to b.mp3. The stop count therefore stays at 1, and the screen
// keeps the title A after the stop.
TEST(ListPlayerScript, ThePlayOfTheScreenStartsTheListAndStopsIt) {
  EXPECT_EQ(PlayerScreenAfterClicks(1), "a.mp3|A|0");
  EXPECT_EQ(PlayerScreenAfterClicks(2), "a.mp3|A|1");
  EXPECT_EQ(PlayerScreenAfterClicks(3), "a.mp3,a.mp3|A|1");
}

// A page that calls swfobject gets the script tag before the end mark, and the file is copied to
// the site root.
TEST_F(MediaLinks, SwfObjectScriptGoesInOnceAndIsCopied) {
  const std::string html = std::string(kPageHead) + "<script>swfobject.embedSWF('a.swf');</script></body></html>";
  const std::string once = ExpandMediaLinks(html, page);
  EXPECT_NE(once.find("<script src=\"../swfobject.js\"></script>\r\n<!--endscripts-->"), std::string::npos) << once;
  // Expanding the finished page again must change nothing; otherwise each further pass would add
  // another tag.
  EXPECT_EQ(ExpandMediaLinks(once, page), once);
  const std::string copy = project.path() + "web/swfobject.js";
  ASSERT_TRUE(IsFile(copy));
  // A later build leaves the unchanged copy alone, so publishing skips it.
  const auto old = std::filesystem::last_write_time(copy) - std::chrono::hours(24);
  std::filesystem::last_write_time(copy, old);
  // With true the address has no "../", as for a page at the site root. The call also serves as
  // the later build whose effect on the copy's time is checked next.
  EXPECT_NE(InsertSwfObjectScript(html, page, true).find("<script src=\"swfobject.js\">"), std::string::npos);
  EXPECT_EQ(std::filesystem::last_write_time(copy), old);
}

TEST_F(MediaLinks, SwfObjectScriptIsCopiedOnlyForAPageThatLoadsIt) {
  // A program whose templates lack the script block puts no script in, so
  // its script file is not copied either.
  project.Write("program/webtemplates/___shared/swfobject.js", "var swfobject = {};");
  project.Write("program/webtemplates/___shared/site.ini", "[OTHER]\r\nx\r\n[END]\r\n");
  page.programFolder = project.path() + "program/";
  const std::string html = std::string(kPageHead) + "<script>swfobject.embedSWF('a.swf');</script></body></html>";
  // The page must come back unchanged, byte for byte, even though it calls swfobject.
  EXPECT_EQ(InsertSwfObjectScript(html, page, false), html);
  EXPECT_FALSE(IsFile(project.path() + "web/swfobject.js"));
}

}  // namespace
}  // namespace vlm
