// Tooltip styles: their CSS rules and settings from hintstyles.ini, and the
// start-up script of one style.
#include <gtest/gtest.h>

#include "templates/core/styles/tooltip_style_list.h"
#include "templates/core/tooltips/tooltip_styles.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

TEST(TooltipStyles, RulesSettingsAndScripts) {
  testing::TemplateStoreSandbox box;
  // The pattern for the arrow rules: .tip becomes the class of the style, and %SIZE% and %CLR% are
  // filled in for each style that has arrows.
  box.root.Write(box.Rel(box.SharedFolder() + "site.ini"),
                 "[TOOLTIP_ARROWS]\r\n.tip.left{border:%SIZE% solid%CLR%}\r\n[END]\r\n");
  // Three styles for three paths: hhint has no CSS at all, mytip has a background and a fixed
  // size, and wide has only a maximum width and a text colour.
  const std::string file = box.root.Write("hintstyles.ini",
                                          "[hhint]\r\nposition=auto\r\n"
                                          "[mytip]\r\ntipcss=background:#102030;width:200px;height:50px;\r\n"
                                          "arrows=1\r\nsticky=0\r\nmore=offsets:{x:16,y:-70}\r\nposition=top\r\n"
                                          "[wide]\r\ntipcss=max-width:300px;\r\ntiptext=color:#ff0000;\r\n"
                                          "arrows=1\r\nsticky=1\r\n");
  std::string css, settings;
  BuildTooltipStylesCss(file, css, settings);
  EXPECT_TRUE(css.starts_with(".mytip .tip{background:#102030;width:200px;height:50px;}\r\n")) << css;
  // The arrow takes the background colour from tipcss, so that it looks like part of the box.
  EXPECT_NE(css.find(".mytip.left{border:5px solid#102030}"), std::string::npos) << css;
  EXPECT_NE(css.find(".wide .tip-text,.wide .tip-text p{"), std::string::npos) << css;
  // The red in tiptext is a text colour and does not count for the arrow.
  EXPECT_NE(css.find(".wide.left{border:5px solid#000000}"), std::string::npos) << "no colour: black";
  EXPECT_EQ(css.find(".hhint"), std::string::npos) << "a style without CSS writes no rules";
  // Keys absent from the section are written out too: sticky and arrows as FALSE, more as an empty
  // tag.
  EXPECT_NE(settings.find("<hhint><sticky>FALSE</sticky><arrows>FALSE</arrows><more></more>"
                          "<position>auto</position></hhint>"),
            std::string::npos);

  // The script draws on both results: width and height come from the CSS without their px, the
  // rest from the settings. A sticky of 0 is left out, and position becomes dir.
  EXPECT_EQ(MakeTooltipScript("mytip", settings, css),
            "$(document).ready(function(){$(\"a.mytip,td.mytip,label.mytip\").cluetip({className:\"mytip\","
            "width:200,height:50,arrows:true,offsets:{x:16,y:-70},dir:\"top\"});});");
  EXPECT_NE(MakeTooltipScript("wide", settings, css).find("{className:\"wide\",width:300,sticky:true,arrows:true});"),
            std::string::npos)
      << "the first width found is the max-width";
}

TEST(TooltipStyles, MissingFilesFallBack) {
  testing::TemplateStoreSandbox box;
  const std::string file = box.root.path() + "hintstyles.ini";
  const std::vector<FHintEntry> styles = LoadTooltipStyles(file);
  // With neither the file nor a shared default, two built-in styles are returned and nothing is
  // written to disk.
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[0].name + styles[1].name + styles[1].position, "hhintihintauto");
  EXPECT_FALSE(box.root.Exists("hintstyles.ini"));

  box.root.Write(box.Rel(box.SharedFolder() + "hintstyles.ini"), "[hhint]\r\n[ihint]\r\n[shared]\r\n");
  EXPECT_EQ(ReadTooltipStyleNames(file), (std::vector<std::string>{"hhint", "ihint", "shared"}));
  EXPECT_TRUE(box.root.Exists("hintstyles.ini")) << "copied from the shared default";
}

TEST(TooltipStyles, SizeFieldsAndPresets) {
  struct Case {
    const char* css;
    const char* width;
    bool max;
    const char* height;
  };
  // The first case holds the traps: max-width contains the word width and must set the flag, and
  // line-height stands in for a missing height.
  for (const Case& c : {Case{"max-width:300px;line-height:20px;", "300px", true, "20px"},
                        Case{"width:12em;height:40px;", "12em", false, "40px"}, Case{"color:red;", "", false, ""}}) {
    const TooltipSize size = ReadTooltipSize(c.css);
    EXPECT_EQ(size.width, c.width) << c.css;
    EXPECT_EQ(size.maxWidth, c.max) << c.css;
    EXPECT_EQ(size.height, c.height) << c.css;
  }
  // Bare numbers get px; auto and an empty value give no declaration.
  EXPECT_EQ(TooltipSizeCss({"300", true, "50"}), "max-width:300px;height:50px;");
  EXPECT_EQ(TooltipSizeCss({"auto", false, ""}), "");

  // The text values differ from one another, so a preset that mixed up two fields would show in
  // the joined string below.
  FHintEntry entry{.name = "x",
                   .sticky = true,
                   .arrows = false,
                   .more = "offsets:{x:1,y:2}",
                   .tipcss = "color:red;",
                   .tiptopcss = "top",
                   .tiptitle = "t;",
                   .tiptext = "font-size:12px;",
                   .tipbottom = "b",
                   .position = "left"};
  FHintEntry loaded{.name = "y"};
  // The name is not part of a preset: loaded keeps y.
  LoadTooltipPreset(loaded, TooltipPresetText(entry));
  EXPECT_EQ(loaded.name, "y");
  EXPECT_TRUE(loaded.sticky && !loaded.arrows);
  EXPECT_EQ(loaded.more + loaded.position + loaded.tipcss + loaded.tiptitle + loaded.tiptext,
            "offsets:{x:1,y:2}leftcolor:red;t;font-size:12px;");
  EXPECT_EQ(loaded.tiptopcss + loaded.tipbottom, "") << "a preset empties the top and bottom CSS";
}

}  // namespace
}  // namespace vlm
