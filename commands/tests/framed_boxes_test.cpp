// Framed boxes: the box markup of a page becomes the shipped box HTML
// (innermost box first, width, caption and state filled in) that tidy
// accepts; a CSS preset brings its rules once; the runtime CSS keeps the
// rules of the kinds used; a new box takes the selection into its cell; a
// preset naming folders outside the templates copies nothing.
#include <gtest/gtest.h>

#include "commands/core/framed_boxes/box_css.h"
#include "commands/core/framed_boxes/box_markup.h"
#include "commands/core/framed_boxes/box_preset_maker.h"
#include "commands/core/framed_boxes/box_preset_preview.h"
#include "commands/core/framed_boxes/framed_block_insert.h"
#include "commands/core/framed_boxes/table_block_preset.h"
#include "editor_fixture.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// A preset drawn by CSS alone: XM3 is TRUE and the rules use the neutral class .txx, which is
// renamed after the preset when a box uses it.
constexpr char kCssPreset[] =
    "<template>vandel21</template><style>v5</style><type>0</type><caption_color>#333333</caption_color>"
    "<XM3>TRUE</XM3><css>.txx{border:1px solid #c5ccd6;}\r\n.txx_caption{color:#333333;}\r\n</css>";

// Gives the converter its two lookups: box HTML from the shipped settings, and the text of the one
// preset known here, with an empty text for other names. The program folder is captured by value
// because the lambda outlives this function.
BoxSources ShippedBoxSources() {
  BoxSources sources;
  const std::string program = testing::BuiltProgramFolder();
  sources.itemHtml = [program](const std::string& section) { return GetSiteIniSection("", program, section); };
  sources.presetText = [](const std::string& name) { return name == "light frame" ? kCssPreset : ""; };
  return sources;
}

// The attributes are joined directly to "<table", so a caller that passes some must begin them
// with a space.
std::string BoxTable(const std::string& params, const std::string& tableAttributes, const std::string& inner) {
  return "<BORDER=" + params + ">\r\n<table" + tableAttributes + "><tr><td>" + inner +
         "</td></tr></table></BORDER>\r\n";
}

TEST(FramedBoxes, BoxMarkupBecomesTheShippedBoxHtml) {
  // This box is nested in the first box of the page. It has type 1 and its outer box type 0, so
  // the two can be told apart by class in the result.
  const std::string inner = BoxTable("%customborder=TRUE&caption=Inner&bordertype=1&", " width=\"300\"", "deep");
  const std::string page =
      BoxTable("%customborder=TRUE&caption=My%20%22box%22&bordertype=0&", " style=\"width:50%;height:20px;\"", inner) +
      BoxTable("%customborder=TRUE&caption=Open&bordertype=0&effects=TRUE&open=TRUE&captionalign=2&", "", "drop") +
      BoxTable("%customborder=TRUE&caption=Styled&bordertype=3&bordername=light%20frame&", " width=\"100%\"",
               "preset") +
      BoxTable("%customborder=TRUE&caption=Again&bordertype=3&bordername=light%20frame&", "", "preset again");
  // The second argument is the prefix of the element ids, which gives a1, a2 and so on in the
  // order in which boxes are closed.
  const std::string html = ConvertBorderTags(page, "a", "", ShippedBoxSources());

  EXPECT_EQ(html.find("<BORDER="), std::string::npos) << html;
  // Body% and Name% are only the ends of placeholders, so one search finds each name that ends
  // that way.
  for (const char* placeholder : {"%TABLEWIDTH%", "%captionalign%", "%ELEMENT_NAME%", "Body%", "Name%", "%STATE"})
    EXPECT_EQ(html.find(placeholder), std::string::npos) << placeholder << " left in " << html;
  // The inner box is closed first, so it is the first element.
  const size_t inner1 = html.find("class=\"news_bg\" id=\"a1\"");
  const size_t outer2 = html.find("class=\"topic_bg\" id=\"a2\"");
  ASSERT_NE(inner1, std::string::npos) << html;
  ASSERT_NE(outer2, std::string::npos) << html;
  // Numbering and position run opposite ways: the outer box gets the later id, a2, but its HTML
  // begins before that of the inner box.
  EXPECT_LT(outer2, inner1);
  // A bare width of 300 in the attribute becomes 300px, and a percentage in the style is kept as
  // 50%. A table with neither gets width:auto, as box a3 shows below.
  EXPECT_NE(html.find("style=\"width:300px\""), std::string::npos) << html;
  EXPECT_NE(html.find("style=\"width:50%\""), std::string::npos) << html;
  // The caption passes through two codings: My%20%22box%22 is decoded to plain quotes, which are
  // then written as &quot; for the HTML.
  EXPECT_NE(html.find("My &quot;box&quot;"), std::string::npos) << html;
  // effects=TRUE turns the box into a details element and open=TRUE adds the open attribute. It is
  // a3 because the nested pair was closed before it.
  EXPECT_NE(html.find("<details class=\"topic_bg\" id=\"a3\" style=\"width:auto\" open>"), std::string::npos) << html;
  EXPECT_NE(html.find("<summary onclick=\"ToggleBody('a3')\""), std::string::npos)
      << "the drop box's caption toggles it";
  EXPECT_NE(html.find("text-align:center"), std::string::npos);
  // The preset's name becomes the class: a t in front and the space as an underscore, so .txx
  // turns into .tlight_frame for "light frame".
  EXPECT_NE(html.find("class=\"tlight_frame\""), std::string::npos) << html;
  const size_t rules = html.find(".tlight_frame{border:1px solid #c5ccd6;}");
  ASSERT_NE(rules, std::string::npos) << html;
  // Two boxes use this preset, so the search goes on just behind the first find to catch a second
  // copy of the rules.
  EXPECT_EQ(html.find(".tlight_frame{", rules + 1), std::string::npos) << "the preset's CSS comes once";

  // As a page, with the preset's CSS where the build puts it.
  std::string body = html;
  // zstyle is no HTML element and tidy would report it as an error, so the block is cut out before
  // the check. The 9 is the length of the closing </zstyle>, which has to go as well.
  const size_t zs = body.find("<zstyle>");
  body.erase(zs, body.find("</zstyle>") + 9 - zs);
  testing::TempFolder folder;
  const std::string file = folder.Write(
      "box.html", "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + body + "</body></html>\n");
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  // tidy exits with 1 for warnings and 2 for errors, so warnings are let through.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << body;
}

TEST(FramedBoxes, TheShippedPresetIsACssBox) {
  // Set before the preset calls because TableBlockPresetNames is given no folder of its own.
  testing::ScopedProgramFolder program(testing::BuiltProgramFolder());
  testing::TempFolder media;
  const std::vector<std::string> names = TableBlockPresetNames();
  // Has to stop the test when it fails, since the first name is read next.
  ASSERT_FALSE(names.empty());
  const TableBlockPreset preset = ReadTableBlockPreset(LoadTableBlockPreset(names[0], media.path()));
  EXPECT_TRUE(preset.xm3);
  EXPECT_NE(preset.css.find(".txx{"), std::string::npos);
  EXPECT_NE(preset.css.find(".txx_caption{"), std::string::npos);
}

TEST(FramedBoxes, PresetsAreMadeFromATemplateStyle) {
  // Handed over unsorted on purpose. For "blue" the list is not used and ten styles come back; the
  // other two names get these three, and the check for "zero" expects them sorted.
  const std::vector<std::string> three = {"v3", "v1", "v2"};
  EXPECT_EQ(BoxPresetStyles("blue", three).size(), 10u);
  // In text order v10 stands between v1 and v2, so it is found at index 1 and not at the end.
  EXPECT_EQ(BoxPresetStyles("blue", three)[1], "v10") << "sorted as text";
  EXPECT_EQ(BoxPresetStyles("zero", three), (std::vector<std::string>{"v1", "v2", "v3"}));
  EXPECT_EQ(BoxPresetStyles("MyArtisteerSite", three).size(), 3u);

  testing::TempFolder style;
  style.Write("site.ini", "[TEMPLATEXM3_READY]\r\n[END]\r\n");
  // Only rules between the two block comments count. Type 0 picks .t1 and its caption rule and
  // renames them to .txx, while body and .t2 are left out.
  style.Write("styles.css", "body{}\r\n/*blocks*/\r\n.t1{a:1;}\r\n.t1_caption{b:2;}\r\n.t2{c:3;}\r\n/*endblocks*/\r\n");
  const TableBlockPreset css = MakeBoxPreset("blue", "v1", 0, "font: 11px Tahoma;", style.path());
  EXPECT_TRUE(css.xm3);
  EXPECT_EQ(css.css, ".txx{a:1;}\r\n.txx_caption{b:2;}\r\n");
  const std::string text = WriteTableBlockPreset(css);
  // Writing and reading back drops the line break after the last rule, so this text is two
  // characters shorter than the one above.
  EXPECT_EQ(ReadTableBlockPreset(text).css, ".txx{a:1;}\r\n.txx_caption{b:2;}");
  EXPECT_EQ(ReadTableBlockPreset(text).fontStyle, "font: 11px Tahoma;");
}

TEST(FramedBoxes, AnUnclosedBoxStaysAndTheRestIsConverted) {
  // The complete box comes first and the unclosed one last, which shows that a missing end leaves
  // the earlier box's conversion intact.
  const std::string page = BoxTable("%customborder=TRUE&bordertype=0&", "", "fine") + "<BORDER=%bordertype=0&><table>";
  const std::string html = ConvertBorderTags(page, "r", "docs/", ShippedBoxSources());
  EXPECT_NE(html.find("id=\"r1\""), std::string::npos);
  // The unclosed part must come through letter for letter, its BORDER tag included.
  EXPECT_NE(html.find("<BORDER=%bordertype=0&><table>"), std::string::npos);
}

TEST(FramedBoxes, RuntimeCssKeepsTheRulesOfTheKindsUsed) {
  UsedBoxKinds used;
  // Kinds are recognised by their class names in finished HTML; news_bg stands for index 1, the
  // same number as bordertype=1.
  DetectUsedBoxKinds("<div class=\"news_bg\" id=\"a1\">", used);
  EXPECT_FALSE(used.kinds[0]);
  EXPECT_TRUE(used.kinds[1]);
  const std::string section =
      ".topic_bg{a:1;}\r\n.topic_body{b:2;}\r\n.news_bg{c:3;}\r\n.news_caption{d:4;}\r\n.sub_bg{e:5;}\r\n";
  const std::string css = RuntimeBoxCss(section, used);
  EXPECT_NE(css.find(".news_caption{d:4;}"), std::string::npos);
  // Kind 0 is unused here, yet its .topic_bg rule is kept while its .topic_body rule is dropped.
  EXPECT_NE(css.find(".topic_bg{a:1;}"), std::string::npos);
  EXPECT_EQ(css.find(".topic_body"), std::string::npos) << css;
  // This rule does not occur in the section. It is added as soon as one kind is used, and the next
  // check shows that it stays away when none is.
  EXPECT_NE(css.find(".cim{width:18px;height:18px;display:block;}"), std::string::npos);
  EXPECT_EQ(RuntimeBoxCss(section, UsedBoxKinds{}).find(".cim"), std::string::npos);
}

TEST(FramedBoxes, ANewBoxTakesTheSelectionIntoItsCellInOneStep) {
  testing::CommandPage page;
  // Selects the six letters of "before" at the start of the page; the same text must turn up in
  // the new box's cell.
  ASSERT_TRUE(page.editor->SetSelection({{}, 0, 0}, {{}, 0, 6}));
  const std::optional<editor::Position> box = InsertFramedBlock(*page.editor, 0, "Type I");
  ASSERT_TRUE(box);
  EXPECT_EQ(page.editor->ItemTag(*box), "%customborder=TRUE&caption=&bordertype=0&");
  const richdoc::Table& t = *page.editor->document().item(box->item).table;
  EXPECT_EQ(t.colCount() * t.rowCount(), 1);
  EXPECT_EQ(t.cell(0, 0).document->item(0).text, "before");
  // Type 4 carries its preset's name, escaped, whereas the type 0 box above ignores the name "Type
  // I" it was given.
  EXPECT_EQ(NewFramedBlockTag(4, "light frame"), "%customborder=TRUE&caption=&bordertype=4&bordername=light%20frame&");
  // A single Undo has to take out the box and put the selected text back, so both changes belong
  // to one step.
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);
}

TEST(FramedBoxes, PresetImagesComeOnlyFromASingleTemplateStyleFolder) {
  testing::TempFolder folder;
  const std::string templates = folder / "webtemplates/";
  const std::string project = folder / "project/";
  // A preset of type 1 draws with the pictures called t2, as the type is counted from 0 and the
  // names from 1. Each slice the maker looks for is provided.
  for (const char* part : kBoxSliceSources)
    folder.Write(std::string("webtemplates/blue/v1/images/t2") + part + ".gif", "GIF89a");
  // This is where the template name ../x leads from the templates folder. A picture does exist
  // there, so the refusal below comes from the name and not from an empty folder.
  folder.Write("x/v1/images/t2tl.gif", "GIF89a");
  const auto preset = [](const std::string& templ) {
    return "<template>" + templ + "</template><style>v1</style><type>1</type><XM3>FALSE</XM3>";
  };
  CopyBoxImages("round", preset("blue"), templates, project);
  // The slices are copied under the preset's name and numbered from 1 to 9.
  EXPECT_TRUE(IsFile(project + "framed_tables/round_1.gif"));
  EXPECT_TRUE(IsFile(project + "framed_tables/round_9.gif"));
  CopyBoxImages("escape", preset("../x"), templates, project);
  EXPECT_FALSE(IsFile(project + "framed_tables/escape_1.gif"));
  CopyBoxImages("../escape", preset("blue"), templates, project);
  EXPECT_FALSE(IsFile(folder / "escape_1.gif"));
  CopyBoxImages("styled", kCssPreset, templates, project);
  EXPECT_FALSE(IsFile(project + "framed_tables/styled_1.gif"));
}

TEST(FramedBoxes, ThePresetPreviewShowsOneBoxOfTheStyle) {
  const std::string program = testing::BuiltProgramFolder();
  const std::string chrome = LoadTextFile(program + "webtemplates/___shared/dialogs_chrome.ini");
  BoxPresetPreviewParts images;  // a style drawn with pictures, installed
  images.pageTemplate = GetTextSection(chrome, "blockpreset.ini", false);
  images.itemHtml = GetSiteIniSection("", program, "NEWSITEMS_XM1");
  images.styleCss = "body{color:red}";
  // The extra rule refers to its picture relative to a style sheet. The preview must turn
  // ../images/ into the full address in imagesUrl, or the picture would not be found.
  images.fallbackCss = GetSiteIniSection("", program, "FRAMED_CSS_XM1") + ".news_bg{background:url(../images/t2m.gif)}";
  // The double quotes around the font name would end the style attribute they are written into, so
  // the preview is expected to show them as single quotes.
  images.fontCss = "font: 11px \"Open Sans\", Arial;";
  images.imagesUrl = "file:///program/webtemplates/blue/v1/images/";
  // A copy, so the template, the fallback CSS and the font carry over, and only what differs for a
  // CSS style is set below.
  BoxPresetPreviewParts css = images;  // a CSS style that is not installed
  css.itemHtml = GetSiteIniSection("", program, "TOPICITEMS_XM3");
  // Only the rules between the block comments may reach the page; the body rule in front of them
  // would colour the whole preview.
  css.styleCss = "body{color:red}/*blocks*/.t1{background:url(../images/t1m.gif)}/*endblocks*/";
  // Without a local picture address the page gets a base element with the remote one, and
  // ../images/t1m.gif is shortened to images/t1m.gif so that it resolves below that base.
  css.imagesUrl.clear();
  css.remoteBase = "https://templates.example/sites/blue/v3/nf/";
  // The parts are held by reference, so both objects above must live as long as this table.
  const struct {
    const char* name;
    const BoxPresetPreviewParts& parts;
    std::vector<std::string> held, absent;
  } cases[] = {
      {"pictures from the installed style",
       images,
       {".news_caption{", "background:url(\"file:///program/webtemplates/blue/v1/images/t2m.gif\")",
        "style=\"font: 11px 'Open Sans', Arial;\">Blocks Caption<", "<br><br><br><br>"},
       {"body{color:red}", "%", "<base"}},
      {"a style shown from the template server",
       css,
       {"<head><base href=\"https://templates.example/sites/blue/v3/nf/\">", "background:url(\"images/t1m.gif\")",
        "class=\"t1_caption\" style=\"font: 11px 'Open Sans', Arial;\">Blocks Caption</div>"},
       {"body{color:red}", "%TopicName%", "%TopicBody%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = BuildBoxPresetPreview(c.parts, {});
    for (const std::string& text : c.held) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    // For the installed style a lone % is among the absent texts, so no placeholder at all may be
    // left there. The other case checks two placeholders by name.
    for (const std::string& text : c.absent) EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
  }
}

}  // namespace
}  // namespace vlm
