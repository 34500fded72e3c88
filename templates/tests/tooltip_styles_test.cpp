// Tooltip styles: their CSS rules and settings from hintstyles.ini, and the
// start-up script of one style.
#include <gtest/gtest.h>

#include "templates/core/tooltips/tooltip_styles.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

TEST(TooltipStyles, RulesSettingsAndScripts) {
  testing::TemplateStoreSandbox box;
  box.root.Write(box.Rel(box.SharedFolder() + "site.ini"),
                 "[TOOLTIP_ARROWS]\r\n.tip.left{border:%SIZE% solid%CLR%}\r\n[END]\r\n");
  const std::string file = box.root.Write("hintstyles.ini",
                                          "[hhint]\r\nposition=auto\r\n"
                                          "[mytip]\r\ntipcss=background:#102030;width:200px;height:50px;\r\n"
                                          "arrows=1\r\nsticky=0\r\nmore=offsets:{x:16,y:-70}\r\nposition=top\r\n"
                                          "[wide]\r\ntipcss=max-width:300px;\r\ntiptext=color:#ff0000;\r\n"
                                          "arrows=1\r\nsticky=1\r\n");
  std::string css, settings;
  BuildTooltipStylesCss(file, css, settings);
  EXPECT_TRUE(css.starts_with(".mytip .tip{background:#102030;width:200px;height:50px;}\r\n")) << css;
  EXPECT_NE(css.find(".mytip.left{border:5px solid#102030}"), std::string::npos) << css;
  EXPECT_NE(css.find(".wide .tip-text,.wide .tip-text p{"), std::string::npos) << css;
  EXPECT_NE(css.find(".wide.left{border:5px solid#000000}"), std::string::npos) << "no colour: black";
  EXPECT_EQ(css.find(".hhint"), std::string::npos) << "a style without CSS writes no rules";
  EXPECT_NE(settings.find("<hhint><sticky>FALSE</sticky><arrows>FALSE</arrows><more></more>"
                          "<position>auto</position></hhint>"),
            std::string::npos);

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
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[0].name + styles[1].name + styles[1].position, "hhintihintauto");
  EXPECT_FALSE(box.root.Exists("hintstyles.ini"));

  box.root.Write(box.Rel(box.SharedFolder() + "hintstyles.ini"), "[hhint]\r\n[ihint]\r\n[shared]\r\n");
  EXPECT_EQ(ReadTooltipStyleNames(file), (std::vector<std::string>{"hhint", "ihint", "shared"}));
  EXPECT_TRUE(box.root.Exists("hintstyles.ini")) << "copied from the shared default";
}

}  // namespace
}  // namespace vlm
