// Randomizers: the entries file their editor writes and what a page gets
// from it, for plugins (every entry) and template areas (the linked ones).
#include <gtest/gtest.h>

#include <memory>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/parser/page_parser.h"
#include "plugins/tests/hub_site.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/hub/plugin_outside_services.h"
#include "plugins/core/randomizer/area_randomizers.h"
#include "plugins/core/randomizer/randomizer_files.h"
#include "plugins/core/randomizer/randomizer_links.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/randomizer/randomizer_params.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

// The %PARAMS% place takes the delay option, as in loopAreas({delay:6000}), or nothing for a delay
// of 3, which gives loopAreas().
constexpr const char* kLoop = "$(\"%ID%\").loopAreas(%PARAMS%);";

// A project whose randomizer Id has the given entries, each exported as a
// page holding Body.
struct RandomizerBox {
  // Holds the files of one test. Write fills it and Build reads from it, so Build needs an earlier
  // Write with the same identifier, or its output is empty.
  testing::TempFolder project;
  // Kept between calls: Write replaces the identifier and entries but leaves type and delay alone,
  // so a test may change those and build new params without writing files again.
  RandomizerSettings settings;

  // Returns the tag text for the randomizer just written, ready for Build. The entry pages must be
  // on disk before BuildRandomizerFileText runs, since it is given the entries' names and the
  // project's path, not the bodies.
  std::string Write(const std::string& id, const std::vector<std::pair<RandomizerEntry, std::string>>& entries,
                    const std::string& areaStyle = "") {
    settings.identifier = id;
    settings.entries.clear();
    for (const auto& [entry, body] : entries) {
      settings.entries.push_back(entry);
      project.Write("randomizer/" + id + "_" + entry.name + ".html",
                    "<html><head><title>xx</title></head><body class=\"b\">" + body + "</body></html>");
    }
    const RandomizerFileText file = BuildRandomizerFileText(settings, project.path(), true, areaStyle);
    project.Write("web/rnd/rnd_" + id + ".html", file.text);
    return RandomizerParamsText(settings, file);
  }
  RandomizerOutput Build(const std::string& params, const std::string& category = "", const std::string& key = "",
                         bool root = false) {
    // The identifier is read back from the tag text. A plugin's number gets a prefix to form its
    // class, 7 giving rnd_7, while an area name such as area1 is used as it is; the containers
    // then carry that class with _x added.
    const std::string id = ReadRandomizerParams(params).identifier;
    const std::string className = IsPluginRandomizerId(id) ? "rnd_" + id : id;
    return BuildRandomizerOutput({params, category, key, id, className, root}, project.path(), kLoop);
  }
};

TEST(Randomizer, APluginShowsItsEntriesAsItsTypeSays) {
  RandomizerBox box;
  const std::string one = box.Write("5", {{{"solo", "", ""}, "<p>Only</p>"}});
  EXPECT_EQ(box.Build(one).html, "<p>Only</p>");  // one entry: no container, no script

  const std::string three =
      box.Write("7", {{{"a", "", ""}, "<p>A</p>"}, {{"b", "", ""}, "<p>B</p>"}, {{"c", "", ""}, "<p>C</p>"}});
  EXPECT_TRUE(three.starts_with("%RANDOMIZER&type=PLUGIN&ImageName=randomizer.jpg&ID=7&entries=a|b|c&")) << three;
  const std::string random = box.Build(three).html;
  // This is the default type: the containers all start hidden under one shared class, and the
  // ready handler picks one of them through getRandomArea.
  EXPECT_TRUE(Contains(random, "$(document).ready(function() {div=$(\"div.rnd_7_x\").getRandomArea();});")) << random;
  EXPECT_TRUE(Contains(random,
                       "<div style=\"display:none\" class=\"rnd_7_x\"><p>A</p></div>"
                       "<div style=\"display:none\" class=\"rnd_7_x\"><p>B</p></div>"
                       "<div style=\"display:none\" class=\"rnd_7_x\"><p>C</p></div>"))
      << random;

  // The delay in milliseconds is one second more than the stored number of seconds: 5 gives 6000
  // and 0 gives 1000. A stored 3 is left out of the call, and type 2 has no script at all.
  const struct {
    int type;
    const char* delay;
    const char* script;
  } loops[] = {
      {1, "5", "loopAreas({delay:6000})"}, {1, "3", "loopAreas()"}, {1, "0", "loopAreas({delay:1000})"}, {2, "5", ""}};
  for (const auto& loop : loops) {
    box.settings.type = loop.type;
    box.settings.delay = loop.delay;
    // Only the tag text is rebuilt. The entries file of randomizer 7 stays as written, so the
    // change in output comes from the type and delay in the tag.
    const std::string params = RandomizerParamsText(box.settings, {});
    const std::string html = box.Build(params).html;
    if (*loop.script)
      EXPECT_TRUE(Contains(html, loop.script)) << html;
    else
      EXPECT_FALSE(Contains(html, "<script")) << html;
    EXPECT_FALSE(Contains(html, "getRandomArea")) << html;
  }
  EXPECT_TRUE(box.Build("%RANDOMIZER&type=PLUGIN&ID=99&%").html.empty());  // no entries file
}

// The first entry a user makes in an area is linked to nothing: it shows on
// every page, in the build and in browse mode, and the editor opens on it.
TEST(Randomizer, AnAreasOnlyEntryWithoutALinkShowsOnEveryPage) {
  RandomizerBox box;
  const std::string params = box.Write("area2", {{{"notice", "", ""}, "<p>Open</p>"}});
  EXPECT_EQ(box.Build(params, "Products", "#24#100#").html, "<p>Open</p>");
  EXPECT_EQ(box.Build(params).html, "<p>Open</p>");
  EXPECT_EQ(PickRandomizerEntry({params, "english", "", "area2|300px|", "area2"}, box.project.path()).html,
            "<p>Open</p>");
  EXPECT_EQ(GetLinkedEntryName(box.project.Read("web/rnd/rnd_area2.html"), "x", "#24#100#", "english"), "notice");
}

TEST(Randomizer, AnAreaShowsTheEntriesLinkedToThePage) {
  RandomizerBox box;
  // One entry is linked to a category, one to page 24 of type 100, and one to nothing, and their
  // bodies differ, so the output tells which way of matching chose them.
  const std::string params =
      box.Write("area1",
                {{{"news", "News Pages", ""}, "<p>N</p>"},
                 {{"home", "Home#24#100#FALSE#0#", ""}, "<img src=\"../images/a.gif\"><zstyle>.x{color:red}</zstyle>"},
                 {{"other", "", ""}, "<iframe src=\"page.html\"></iframe><iframe src=\"http://x.org/\"></iframe>"}},
                "width:300px;overflow: auto;");
  EXPECT_TRUE(Contains(box.Build(params, "news pages").html, "<p>N</p>"));
  // A category no entry names shows the unlinked entries and those of the page.
  const RandomizerOutput page = box.Build(params, "Products", "#24#100#", true);
  EXPECT_TRUE(Contains(page.html, "<img src=\"images/a.gif\">")) << page.html;  // a root page
  // A relative frame source is emptied, while an absolute address stays.
  EXPECT_TRUE(Contains(page.html, "<iframe src=\"\"></iframe><iframe src=\"http://x.org/\">")) << page.html;
  EXPECT_FALSE(Contains(page.html, "<p>N</p>") || Contains(page.html, "zstyle")) << page.html;
  // The zstyle element is gone from the HTML; its CSS comes back in styles, ended with a line
  // break.
  EXPECT_EQ(page.styles, ".x{color:red}\r\n");
  EXPECT_TRUE(Contains(page.html, "class=\"area1_x\""));
  EXPECT_TRUE(Contains(page.html, "<div style=\"width:300px;overflow: auto;\">"));
  // One entry matches this category, so the box style surrounds its body directly, with no area1_x
  // container.
  EXPECT_EQ(PickRandomizerEntry({params, "news pages", "", "area1|300px|", "area1"}, box.project.path()).html,
            "<div style=\"width:300px;overflow: auto;\"><p>N</p></div>");
  // The page key decides here: category x matches no entry, but home is linked to 24 and 100.
  EXPECT_EQ(GetLinkedEntryName(box.project.Read("web/rnd/rnd_area1.html"), "x", "#24#100#", ""), "home");

  RandomizerPageNeeds needs;
  // The two lists are paired by position. The second link decodes to the given category, so the
  // second class, tip2, is the one collected.
  CollectRandomizerOptions("&catlinks=x|Caf%C3%A9%20cr%C3%A8me|y&catttclasses=tip1|tip2|tip3&overlib_on=TRUE&", "",
                           "Café crème", needs);
  EXPECT_TRUE(needs.tooltips);
  EXPECT_EQ(needs.tooltipClasses, "tip2");  // links are compared decoded
}

// The build's area pass over one page of a project writing UTF-8 or 8-bit
// text: the page's category and language are stored in its charset, the
// entries' links in UTF-8.
class AreaPageBuild : public testing::HubSite {
 protected:
  void OpenPage(int charset, const std::string& language, const std::string& category) {
    // A fresh dataset for each case, so the table holds just the one page and the previous case's
    // row is gone.
    table = std::make_unique<Dataset>();
    Dataset& pages = *table;
    pages.CreateDataSet({{"W_ID", FieldType::Integer},
                         {"W_PAGETYPE", FieldType::Integer},
                         {"W_LANGUAGE", FieldType::String, 50},
                         {"W_CATEGORY", FieldType::String, 100},
                         {"W_CHARSET", FieldType::String, 10},
                         {"W_MENUNAME", FieldType::String, 100},
                         {"W_MENUIMAGE", FieldType::String, 100},
                         {"W_MENULEVEL", FieldType::Integer}});
    pages.Append();
    // Id 5 and type 100 appear again in Build and in the page key the test formats, and the three
    // places must agree.
    pages.FieldByName("W_ID").SetInteger(5);
    pages.FieldByName("W_PAGETYPE").SetInteger(100);
    pages.FieldByName("W_LANGUAGE").SetString(EncodePageText(language, charset));
    pages.FieldByName("W_CATEGORY").SetString(EncodePageText(category, charset));
    pages.FieldByName("W_CHARSET").SetString(std::to_string(charset));
    pages.FieldByName("W_MENUNAME").SetString("Page");
    pages.FieldByName("W_MENUIMAGE").SetString("page");
    pages.FieldByName("W_MENULEVEL").SetInteger(0);
    pages.Post();
  }
  // An area whose editor linked entry "linked" to Link and "other" elsewhere.
  void WriteArea(const std::string& link) {
    RandomizerSettings area;
    area.identifier = "area1";
    // The entry that must not show comes first, so a pass that simply took the first entry would
    // fail the test.
    area.entries = {{"other", "Elsewhere", ""}, {"linked", link, ""}};
    for (const RandomizerEntry& entry : area.entries)
      SaveTextFile(RandomizerEntryFile(box.Project(), "area1", entry.name, ".html"),
                   "<html><head></head><body><p>" + entry.name + " entry</p></body></html>");
    // The entry pages have to exist by now. The call's result is saved as the area's settings,
    // while the entries file that the test loads later comes from the call itself.
    SaveTextFile(AreaSettingsFile(box.Project(), "area1"), WriteRandomizer(*settings, area, {.area = true}));
  }
  // The page's frame with the area, as the build's last pass leaves it.
  std::string Build() {
    Dataset& pages = *table;
    PluginOutsideServices services(outsideServices(), {});
    // The area pass reaches the plugins through this global, so the services are installed around
    // it. They live on this method's stack, and the former ones must be put back before it
    // returns, or the global would point to a dead object.
    OutsideServices* previous = setOutsideServices(&services);
    TPageParser parser(pages, pages);
    parser.settings = settings.get();
    parser.html = testing::Page("<!--%area(area1,300px,)%-->");
    parser.category = FieldTextOrEmpty(pages, "W_CATEGORY");
    parser.language = FieldTextOrEmpty(pages, "W_LANGUAGE");
    parser.folder = "en/";
    parser.pageType = 100;
    parser.pageId = 5;
    parser.ExpandAreas();
    setOutsideServices(previous);
    return parser.html;
  }

  std::unique_ptr<Dataset> table;
};

TEST_F(AreaPageBuild, EntriesLinkedToThePagesCategoryOrLanguageShowInEveryEncoding) {
  // Each case links the entry to the page's category or to its language, not to both, so the two
  // ways of matching are tested apart.
  const struct {
    const char* name;
    bool utf8;
    int charset;  // the page's
    const char *language, *category, *link;
  } cases[] = {
      {"UTF-8, category", true, 0, "Français", "Café crème", "Café crème"},
      {"UTF-8, language", true, 0, "Français", "Café crème", "Français"},
      {"Western 8-bit, category", false, 0, "Français", "Café crème", "Café crème"},
      {"Western 8-bit, language", false, 0, "Français", "Café crème", "Français"},
      {"Greek 8-bit, category", false, 161, "Ελληνικά", "Νέα", "Νέα"},
      {"Greek 8-bit, language", false, 161, "Ελληνικά", "Νέα", "Ελληνικά"},
      {"a quote in the category", false, 0, "English", "Men's", "Men's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the page and the area are written, because the project's setting decides how
    // their text is encoded: charset 0 stands in both the UTF-8 and the Western cases.
    settings->UNICODE2 = c.utf8;
    OpenPage(c.charset, c.language, c.category);
    WriteArea(c.link);
    const std::string page = Build();
    EXPECT_TRUE(Contains(page, "<p>linked entry</p>")) << page;
    // Checked as well, since a pass that showed both entries would satisfy the line above.
    EXPECT_FALSE(Contains(page, "<p>other entry</p>")) << page;
    // The area editor opens on the same entry for the page.
    EXPECT_EQ(GetLinkedEntryName(LoadTextFile(RandomizerFilePath(box.Project(), "area1")),
                                 DecodedPageField(*table, "W_CATEGORY"), FormatRandomizerPageKey(5, 100),
                                 DecodedPageField(*table, "W_LANGUAGE")),
              "linked");
  }
}

TEST(Randomizer, EntryNamesAndParamsReadBack) {
  // Capitals become small letters and the space an underscore, while the exclamation mark, dots
  // and slashes are dropped. The name becomes part of a file name, where a slash would lead to
  // another folder.
  EXPECT_EQ(RandomizerEntryName("Spring Offer!/../x"), "spring_offerx");
  RandomizerSettings settings;
  settings.identifier = "area2";
  settings.entries = {{"a", "Über uns", "t1"}, {"b", "", ""}};
  settings.type = 1;
  settings.delay = "20";
  const RandomizerSettings back = ReadRandomizerParams(RandomizerParamsText(settings, {}));
  EXPECT_EQ(back.identifier, "area2");
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].link, "Über uns");
  EXPECT_EQ(back.entries[0].classes, "t1");
  EXPECT_EQ(back.type, 1);
  EXPECT_EQ(back.delay, "20");
  // An empty height leaves its rule out; with neither width nor height there is no style at all,
  // not even the overflow rule.
  EXPECT_EQ(BuildAreaBoxStyle("300px", ""), "width:300px;overflow: auto;");
  EXPECT_EQ(BuildAreaBoxStyle("", ""), "");
}

TEST(Randomizer, TemplateAreasAreFoundInTheTemplatesPagesAndInTheirEditButtonsPost) {
  testing::TempFolder folder;
  // The repeated area1 counts once within this page, and the blanks around the side area's 20% are
  // trimmed.
  folder.Write("a.html",
               "<body><!--%area(area1,300px,100px)%--><p><!--%area(area1,300px,100px)%-->"
               "<!--%area(side, 20% ,)%--></body>");
  // Here area1 counts again because this is another page, while the area with no end is ignored.
  folder.Write("b.html", "<!--%area(area1,300px,100px)%--><!--%area(open");
  folder.Write("c.css", "<!--%area(notapage,1px,1px)%-->");
  const std::vector<TemplateArea> areas = CollectTemplateAreas(folder.path());
  ASSERT_EQ(areas.size(), 3u);  // once per page
  EXPECT_EQ(areas[0].name + "|" + areas[0].width + "|" + areas[0].height, "area1|300px|100px");
  EXPECT_EQ(areas[1].name + "|" + areas[1].width + "|" + areas[1].height, "side|20%|");
  EXPECT_EQ(areas[2].name, "area1");

  // A form post with percent-encoded values: %5F is an underscore and %25 a percent sign. The
  // empty height stays empty.
  const TemplateArea posted = ReadAreaRequest("xx=Edit&areaname=area%5Fside&width=20%25&height=");
  EXPECT_EQ(posted.name + "|" + posted.width + "|" + posted.height, "area_side|20%|");
  EXPECT_TRUE(IsAreaRandomizerName("area1"));
  // The word area may stand inside a longer name; a plugin's plain number lacks it.
  EXPECT_TRUE(IsAreaRandomizerName("x_earea_art2"));
  EXPECT_FALSE(IsAreaRandomizerName("7"));
}

// A page table: language, category, menu name, level, type, protected, hidden from the menu.
void OpenPages(Dataset& pages) {
  pages.CreateDataSet({{"W_ID", FieldType::Integer},
                       {"W_PAGETYPE", FieldType::Integer},
                       {"W_LANGUAGE", FieldType::String, 50},
                       {"W_CATEGORY", FieldType::String, 100},
                       {"W_MENUNAME", FieldType::String, 100},
                       {"W_MENULEVEL", FieldType::Integer},
                       {"W_PROTECT", FieldType::Boolean},
                       {"W_NOTINMENU", FieldType::Boolean}});
  const struct {
    int id, type;
    const char *language, *category, *menu;
    int level;
    bool protect, hidden;
  } rows[] = {{1, 100, "English", "Main", "Home", 0, false, false},
              {2, 100, "English", "Main", "About us", 1, true, false},
              {3, 100, "English", "Main", "Deep", 2, false, false},   // third level: no row
              {4, 100, "English", "News", "Hidden", 0, false, true},  // not in the menu
              {5, 111, "English", "", "Footer", 0, false, false},     // a footer: no row
              {6, 100, "Deutsch", "Main", "Start", 0, false, false}};
  for (const auto& row : rows) {
    pages.Append();
    pages.FieldByName("W_ID").SetInteger(row.id);
    pages.FieldByName("W_PAGETYPE").SetInteger(row.type);
    pages.FieldByName("W_LANGUAGE").SetString(row.language);
    pages.FieldByName("W_CATEGORY").SetString(row.category);
    pages.FieldByName("W_MENUNAME").SetString(row.menu);
    pages.FieldByName("W_MENULEVEL").SetInteger(row.level);
    pages.FieldByName("W_PROTECT").SetBoolean(row.protect);
    pages.FieldByName("W_NOTINMENU").SetBoolean(row.hidden);
    pages.Post();
  }
  // Appending leaves the cursor on the last row, so it is moved back to the first.
  pages.First();
}

TEST(Randomizer, AreaEntriesLinkToLanguagesCategoriesAndMenuPages) {
  Dataset pages;
  OpenPages(pages);
  const std::vector<RandomizerLinkRow> rows = RandomizerLinkRows(pages);
  std::vector<std::string> listed, captions;
  for (const RandomizerLinkRow& row : rows) {
    listed.push_back(row.text);
    captions.push_back(row.Caption());
  }
  // Page rows carry the menu name, then id, type, protection and menu level between # signs. News
  // is listed as a category although its only page is hidden, and each language brings its own
  // Main.
  EXPECT_EQ(listed,
            (std::vector<std::string>{"English", "   Main", "   Home#1#100#FALSE#0#", "   About us#2#100#TRUE#1#",
                                      "   News", "Deutsch", "   Main", "   Start#6#100#FALSE#0#"}));
  // Captions drop the # fields and put a dash before the name; a page one level down is indented
  // by two more blanks.
  EXPECT_EQ(captions[2], "   -Home");
  EXPECT_EQ(captions[3], "     -About us");

  EXPECT_EQ(RowOfLink(rows, "Main"), 1);  // the indented row first
  EXPECT_EQ(RowOfLink(rows, "Deutsch"), 5);
  EXPECT_EQ(RowOfLink(rows, "nowhere"), -1);
  // Rows 1 and 6 are both named Main. This lookup ignores case and returns the later one, where
  // RowOfLink returned the earlier.
  EXPECT_EQ(RowNamedLike(rows, "main"), 6);  // the last row of that name
  EXPECT_EQ(RowNamedLike(rows, "news"), 4);
  EXPECT_EQ(RowNamedLike(rows, "offer"), -1);

  // Entries linked to a category and a page point there; the unlinked one
  // points to every language and category row no entry names.
  const std::vector<RandomizerEntry> entries{{"a", "Main", ""}, {"b", "About us#2#100#TRUE#1#", ""}, {"c", "", ""}};
  // Each pair holds the entry's index, then the row's, in row order. Entry 0 points to both Main
  // rows, 1 and 6, entry 1 to row 3, and entry 2 to English, News and Deutsch. Rows 2 and 7 get no
  // arrow, being pages that no entry names.
  EXPECT_EQ(LinkSchemaArrows(rows, entries),
            (std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 3}, {2, 4}, {2, 5}, {0, 6}}));
}

}  // namespace
}  // namespace vlm
