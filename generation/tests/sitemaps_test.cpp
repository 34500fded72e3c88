// The site index and the XML sitemaps of the two-language fixture site.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "generation/core/sitemaps/site_index.h"
#include "generation/core/sitemaps/xml_sitemaps.h"
#include "platform/testing/command_output.h"
#include "generation_site.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/project/open/open_project.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

class SitemapsTest : public testing::GenerationSite {
 protected:
  // The path is joined without a separator, so project has to end in one.
  std::string Read(const std::string& relative) { return LoadTextFile(project + relative); }
  bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(SitemapsTest, SiteIndexListsTheMenusOfBothLanguages) {
  WriteSiteIndexFiles(project, box.data.tabWeb_clone, Settings());
  const std::string index = Read("sitemap.ini");
  EXPECT_TRUE(index.starts_with("[WHOLE]")) << index;
  EXPECT_TRUE(Holds(index, "[English]"));
  EXPECT_TRUE(Holds(index, "[Deutsch]"));
  EXPECT_FALSE(Holds(index, "Archived"));
  EXPECT_FALSE(Holds(index, "First post"));
  EXPECT_FALSE(Holds(index, "|#"));
  // The start pages of the two languages are expected here after the write, each number followed
  // by a bar.
  EXPECT_EQ(Settings().HOMEPAGES, "22|30|");
  int menuLines = 0;
  for (const std::string& line : SplitTextLines(index))
    if (Holds(line, "A&#124;B")) {
      ++menuLines;
      EXPECT_EQ(GetField(line, 3), "A&#124;B") << line;
    }
  EXPECT_GE(menuLines, 4) << index;  // category and two pages in [WHOLE], the same in [English]
  // The whole index: a full page line of a level-50 page has priority index 9.
  const std::string whole = ReadSitemapSection(project, "", true, 0);
  for (const std::string& line : SplitTextLines(whole))
    if (Holds(line, "<id>24|")) {
      EXPECT_EQ(GetField(line, 27), "9") << line;
    }
  // One menu of a language: only its lines.
  const std::string menu = ReadSitemapSection(project, "English", false, 40);
  EXPECT_TRUE(Holds(menu, "x*&#47;y"));
  EXPECT_FALSE(Holds(menu, "Home"));
}

TEST_F(SitemapsTest, SitemapPhpIsDataBehindAGuard) {
  WriteSiteIndexFiles(project, box.data.tabWeb_clone, Settings());
  const std::string php = project + "web/sitemap.php";
  EXPECT_TRUE(Holds(testing::CommandOutput("php -l " + php), "No syntax errors"));
  // Running the file prints only "hi": the menu data in it is not sent to whoever requests it.
  EXPECT_EQ(testing::CommandOutput("php " + php), "hi");
  EXPECT_TRUE(Holds(Read("web/sitemap.php"), "#Shop|../shop.php?a=1&amp;b=2|#Shop|"));
}

TEST_F(SitemapsTest, WithoutUtf8SitemapPhpIsWrittenInThePagesCodePage) {
  // Switches the PHP file from UTF-8 to the code page of the site's pages.
  Settings().UNICODE2 = false;
  WriteSiteIndexFiles(project, box.data.tabWeb_clone, Settings());
  // Read as raw bytes, because the single byte DC for Ü is what is being tested. The literal is
  // split after \xDC since a hex escape takes in all hex digits that follow, and "be" would count
  // as two more.
  EXPECT_TRUE(Holds(testing::ReadFileBytes(project + "web/sitemap.php"),
                    "      #\xDC"
                    "ber uns|"));
  // The ini file is not affected by the setting: Ü is still the UTF-8 pair C3 9C.
  EXPECT_TRUE(Holds(Read("sitemap.ini"),
                    "      \xC3\x9C"
                    "ber uns|"));
  EXPECT_EQ(testing::CommandOutput("php " + project + "web/sitemap.php"), "hi");
}

// An index written before is kept only while nothing it lists changed: a
// page's text and date may change, anything else it reads reaches it.
TEST_F(SitemapsTest, EachChangeTheIndexReadsReachesItAfterAnEditKeptIt) {
  EditPage(25, {{"W_PAGETYPE", Value(22)}});  // a login page, whose section the index reads from its settings
  // Settings() is asked again on each call, so a case that changes a setting is seen by the next
  // write.
  auto write = [&] { WriteSiteIndexFiles(project, box.data.tabWeb_clone, Settings()); };
  write();
  const std::string before = Read("sitemap.ini");
  // Text, changed mark and date of page 26 are not part of the index, so the next write must leave
  // its contents as they were.
  EditPage(26, {{"W_PAGE", Value("<p>new text</p>")}, {"W_CHANGED", Value(true)}, {"W_DATE", Value(46000.0)}});
  write();
  EXPECT_EQ(Read("sitemap.ini"), before);
  // The start pages must still be known when the index was kept and not built anew.
  EXPECT_EQ(Settings().HOMEPAGES, "22|30|");

  // The cases run in this order on one project and their changes add up: after the code page case,
  // for example, the last case still runs without UTF-8.
  const struct {
    const char* change;
    std::function<void()> make;
    const char* file;
    // An empty string marks the case that takes a page away: the loop then requires that x*&#47;y
    // is gone.
    std::string expected;
  } cases[] = {
      {"a menu name",
       [&] {
         EditPage(26, {{"W_MENUNAME", Value("Renamed")}});
       },
       "sitemap.ini", "Renamed|"},
      {"a menu place",
       [&] {
         // The expected text starts with a line break, so the new category must stand at the very
         // start of its line, without the indent a page line has.
         EditPage(27, {{"W_CATEGORY", Value("Moved")}});
       },
       "sitemap.ini", "\nMoved|../documents/phone.html|Moved|"},
      {"a page removed",
       [&] {
         EditPage(41, {{"W_ARCHIVE", Value(true)}});
       },
       "sitemap.ini", ""},
      {"a page hidden",
       [&] {
         // Hiding the page does not remove it: its Home line is still expected, with the marks
         // shown in the last fields.
         EditPage(24, {{"W_NOTINMENU", Value(true)}});
       },
       "sitemap.ini", "      Home|../documents/home.html|Main|0|0|TRUE|TRUE|"},
      {"a page added", [&] { AddPage(90, "Added"); }, "sitemap.ini", "Added|../documents/"},
      {"a login section", [&] { pageSettingsStore().MergePageSettings(25, "LOGINSECTION=Members\r\n", ""); },
       "sitemap.ini", "|Members|"},
      {"the code pages", [&] { Settings().UNICODE2 = false; }, "web/sitemap.php",
       "      #\xDC"
       "ber uns|"},
      {"a file deleted", [&] { std::filesystem::remove(project + "sitemap.ini"); }, "sitemap.ini", "[WHOLE]"},
  };
  for (const auto& c : cases) {
    c.make();
    write();
    // Bytes rather than text, because sitemap.php is no longer UTF-8 once the code page case has
    // run.
    const std::string text = testing::ReadFileBytes(project + c.file);
    if (c.expected.empty())
      EXPECT_FALSE(Holds(text, "x*&#47;y")) << c.change;
    else
      EXPECT_TRUE(Holds(text, c.expected)) << c.change << "\n" << text;
  }
}

// A project opened again, as by the next run, keeps its index by the inputs
// saved beside it: each change the index reads, saved from the open project
// or made by another program while it was closed, reaches it.
TEST_F(SitemapsTest, AfterOpeningAgainEachChangeTheIndexReadsReachesIt) {
  EditPage(25, {{"W_PAGETYPE", Value(22)}});  // a login page, whose section the index reads from its settings
  auto write = [&] { WriteSiteIndexFiles(project, box.data.tabWeb_clone, Settings()); };
  // ASSERT_EQ needs a function returning void, and on failure it leaves only this lambda.
  auto reopen = [&] {
    CloseProject();
    ASSERT_EQ(OpenProject(box.Projects(), "Site", false, false), 127);
  };
  reopen();  // the first reopening notes the project's backup in its settings
  write();
  const std::string before = Read("sitemap.ini");
  reopen();
  write();
  EXPECT_EQ(Read("sitemap.ini"), before);
  // After reopening, a kept index must still come with its start pages in the settings.
  EXPECT_EQ(Settings().HOMEPAGES, "22|30|");

  // Edits the table file directly, past the dataset, so the open program gets no notice of the
  // change. Only comparing the saved inputs with the file can reveal it.
  auto otherProgramMovesPage27 = [&] {
    TableContents table = ReadDataSetFile(project + "Web.xml");
    // Gives a column's position by its name. For an unknown name it would be the number of fields,
    // so both names have to exist in the table.
    auto column = [&](const char* name) {
      return std::find_if(table.fields.begin(), table.fields.end(), [&](const FieldDef& f) { return f.name == name; }) -
             table.fields.begin();
    };
    const auto id = column("W_ID"), category = column("W_CATEGORY");
    for (RowValues& row : table.rows)
      if (const std::int64_t* n = (*row)[id].AsIntegerPtr(); n && *n == 27) {
        // The row is reached through a shared pointer. It is copied, changed and put in place as a
        // new row, so the old values stay as they were for anything else that holds them.
        auto moved = std::make_shared<std::vector<Value>>(*row);
        (*moved)[category] = Value("Moved");
        row = std::move(moved);
      }
    WriteDataSetFile(table, project + "Web.xml");
  };
  const struct {
    const char* change;
    // True for changes made between closing and opening, as another program would make them; false
    // for changes made in the open project, which closing must carry into the saved files.
    bool whileClosed;
    std::function<void()> make;
    const char* file;
    std::string expected;
  } cases[] = {
      {"a menu name", false,
       [&] {
         EditPage(26, {{"W_MENUNAME", Value("Renamed")}});
       },
       "sitemap.ini", "Renamed|"},
      {"a login section", false, [&] { pageSettingsStore().MergePageSettings(25, "LOGINSECTION=Members\r\n", ""); },
       "sitemap.ini", "|Members|"},
      {"the code pages", false, [&] { Settings().UNICODE2 = false; }, "web/sitemap.php",
       "      #\xDC"
       "ber uns|"},
      {"the table by another program", true, otherProgramMovesPage27, "sitemap.ini",
       "\nMoved|../documents/phone.html|Moved|"},
      {"the index by another program", true, [&] { WriteFileAtomic(project + "sitemap.ini", "[WHOLE]\r\n[END]\r\n"); },
       "sitemap.ini", "Renamed|"},
  };
  // The cases build on each other. The last one replaces the index with an empty one and expects
  // "Renamed|" again, the name given in the first case, so the index must have been rebuilt from
  // the table.
  for (const auto& c : cases) {
    if (!c.whileClosed) c.make();
    CloseProject();
    if (c.whileClosed) c.make();
    ASSERT_EQ(OpenProject(box.Projects(), "Site", false, false), 127);
    write();
    const std::string text = testing::ReadFileBytes(project + c.file);
    EXPECT_TRUE(Holds(text, c.expected)) << c.change << "\n" << text;
  }
}

TEST_F(SitemapsTest, SerializedMenusUnserializeInPhp) {
  WriteSerializedMenuList(project, box.data.tabWeb_clone, Settings());
  const std::string file = project + "web/menus_ser.txt";
  // The PHP code is in single quotes for the shell, which would otherwise replace $m in the next
  // command. The count of 11 can be printed only if the whole file unserializes.
  EXPECT_EQ(testing::CommandOutput("php -r 'echo count(unserialize(file_get_contents(\"" + file + "\")));'"), "11");
  const std::string names = testing::CommandOutput("php -r '$m = unserialize(file_get_contents(\"" + file +
                                                   "\")); foreach ($m as $e) echo $e[\"name\"], \"\\n\";'");
  // Serialized PHP strings carry their length in bytes, so Ü has to count as two. A length in
  // characters would make the whole list unreadable.
  EXPECT_TRUE(Holds(names, "Über uns\n")) << names;
}

TEST_F(SitemapsTest, XmlSitemapsParseAndListThePagesForTheirSite) {
  WriteXmlSitemaps(project, box.data.tabWeb_clone, Settings());
  pugi::xml_document desktop, mobile;
  ASSERT_TRUE(desktop.load_file((project + "web/sitemap.xml").c_str()));
  ASSERT_TRUE(mobile.load_file((project + "web/sitemap_mobile.xml").c_str()));
  std::vector<std::string> locs;
  for (pugi::xml_node url : desktop.child("urlset").children("url")) {
    const std::string loc = url.child_value("loc");
    locs.push_back(loc);
    const std::string lastmod = url.child_value("lastmod");
    // Ten characters with a dash at index 4 fit a plain date such as 2024-05-31, without a time.
    EXPECT_EQ(lastmod.size(), 10u) << lastmod;
    EXPECT_EQ(lastmod[4], '-');
    // The two named pages show both ends of the mapping: home gets 1.0 and weekly, start gets 0.5
    // and monthly.
    if (loc.ends_with("/home.html")) {
      EXPECT_STREQ(url.child_value("priority"), "1.0");
      EXPECT_STREQ(url.child_value("changefreq"), "weekly");
    }
    if (loc.ends_with("/start.html")) {
      EXPECT_STREQ(url.child_value("priority"), "0.5");
      EXPECT_STREQ(url.child_value("changefreq"), "monthly");
    }
  }
  // Compares only the end of an address, so most checks need not name the host.
  auto listed = [&](const std::string& end) {
    for (const std::string& loc : locs)
      if (loc.ends_with(end)) return true;
    return false;
  };
  // The parser has already turned &amp; back into &. The menu link ../shop.php is listed directly
  // below the host, not in the documents folder.
  EXPECT_TRUE(listed("https://www.example.com/shop.php?a=1&b=2"));
  // Archived pages are in the XML sitemap although the site index leaves them out.
  EXPECT_TRUE(listed("/documents/archived.html"));
  EXPECT_FALSE(listed("/documents/phone.html"));
  // Either spelling of the file name is accepted: Ü percent-encoded as two bytes, or written as
  // "ue".
  EXPECT_TRUE(listed("/documents/%C3%9Cber_uns.html") || listed("/documents/ueber_uns.html"));
  // If an element were missing, pugixml would return an empty node and an empty text, so the
  // comparison would fail without a crash.
  const std::string mobileLoc = mobile.child("urlset").child("url").child_value("loc");
  EXPECT_EQ(mobileLoc, "https://www.example.com/documents/i_phone.html");
}

TEST(XmlSitemapAddress, EscapesMarkupAndHighBytes) {
  EXPECT_EQ(EscapeXmlUrl("a.php?x=1&y='<2>'\""), "a.php?x=1&amp;y=&apos;&lt;2&gt;&apos;&quot;");
  // Bytes are encoded one at a time, so the stray 80 becomes %80 although it is no valid UTF-8
  // there. The space is kept, while the tab becomes %09.
  EXPECT_EQ(EscapeXmlUrl("\xC3\x9C\x80 \t"), "%C3%9C%80 %09");
}

}  // namespace
}  // namespace vlm
