// Randomizers: the entries file their editor writes and what a page gets
// from it, for plugins (every entry) and template areas (the linked ones).
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/randomizer/randomizer_params.h"

namespace vlm {
namespace {

constexpr const char* kLoop = "$(\"%ID%\").loopAreas(%PARAMS%);";

// A project whose randomizer Id has the given entries, each exported as a
// page holding Body.
struct RandomizerBox {
  testing::TempFolder project;
  RandomizerSettings settings;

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
  EXPECT_TRUE(Contains(random, "$(document).ready(function() {div=$(\"div.rnd_7_x\").getRandomArea();});")) << random;
  EXPECT_TRUE(Contains(random, "<div style=\"display:none\" class=\"rnd_7_x\"><p>A</p></div>"
                               "<div style=\"display:none\" class=\"rnd_7_x\"><p>B</p></div>"
                               "<div style=\"display:none\" class=\"rnd_7_x\"><p>C</p></div>"))
      << random;

  const struct {
    int type;
    const char* delay;
    const char* script;
  } loops[] = {{1, "5", "loopAreas({delay:6000})"}, {1, "3", "loopAreas()"}, {1, "0", "loopAreas({delay:1000})"},
               {2, "5", ""}};
  for (const auto& loop : loops) {
    box.settings.type = loop.type;
    box.settings.delay = loop.delay;
    const std::string params = RandomizerParamsText(box.settings, {});
    const std::string html = box.Build(params).html;
    if (*loop.script) EXPECT_TRUE(Contains(html, loop.script)) << html;
    else EXPECT_FALSE(Contains(html, "<script")) << html;
    EXPECT_FALSE(Contains(html, "getRandomArea")) << html;
  }
  EXPECT_TRUE(box.Build("%RANDOMIZER&type=PLUGIN&ID=99&%").html.empty());  // no entries file
}

TEST(Randomizer, AnAreaShowsTheEntriesLinkedToThePage) {
  RandomizerBox box;
  const std::string params = box.Write(
      "area1", {{{"news", "News Pages", ""}, "<p>N</p>"},
                {{"home", "Home#24#100#FALSE#0#", ""}, "<img src=\"../images/a.gif\"><zstyle>.x{color:red}</zstyle>"},
                {{"other", "", ""}, "<iframe src=\"page.html\"></iframe><iframe src=\"http://x.org/\"></iframe>"}},
      "width:300px;overflow: auto;");
  EXPECT_TRUE(Contains(box.Build(params, "news pages").html, "<p>N</p>"));
  // A category no entry names shows the unlinked entries and those of the page.
  const RandomizerOutput page = box.Build(params, "Products", "#24#100#", true);
  EXPECT_TRUE(Contains(page.html, "<img src=\"images/a.gif\">")) << page.html;  // a root page
  EXPECT_TRUE(Contains(page.html, "<iframe src=\"\"></iframe><iframe src=\"http://x.org/\">")) << page.html;
  EXPECT_FALSE(Contains(page.html, "<p>N</p>") || Contains(page.html, "zstyle")) << page.html;
  EXPECT_EQ(page.styles, ".x{color:red}\r\n");
  EXPECT_TRUE(Contains(page.html, "class=\"area1_x\""));
  EXPECT_TRUE(Contains(page.html, "<div style=\"width:300px;overflow: auto;\">"));
  EXPECT_EQ(PickRandomizerEntry({params, "news pages", "", "area1|300px|", "area1"}, box.project.path()).html,
            "<div style=\"width:300px;overflow: auto;\"><p>N</p></div>");
  EXPECT_EQ(GetLinkedEntryName(box.project.Read("web/rnd/rnd_area1.html"), "x", "#24#100#", ""), "home");

  RandomizerPageNeeds needs;
  CollectRandomizerOptions("&catlinks=x&catttclasses=tip1&overlib_on=TRUE&", "", "x", needs);
  EXPECT_TRUE(needs.tooltips);
  EXPECT_EQ(needs.tooltipClasses, "tip1");
}

TEST(Randomizer, EntryNamesAndParamsReadBack) {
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
  EXPECT_EQ(BuildAreaBoxStyle("300px", ""), "width:300px;overflow: auto;");
  EXPECT_EQ(BuildAreaBoxStyle("", ""), "");
}

}  // namespace
}  // namespace vlm
