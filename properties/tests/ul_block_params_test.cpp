// Vertical list parameter texts: sections read, replaced and appended, the
// older keys of a new list read as CSS, and the list's look in the editor
// (each row coloured and sized by the section that applies to it).
#include "properties/core/blocks/ul_block_params.h"

#include <gtest/gtest.h>

#include "foundation/core/colours/colours.h"

namespace vlm::props {
namespace {

TEST(BlockParams, ListSectionsAreReplacedOrAppended) {
  const std::string text = "%%%type=ul&[0]&div_width=250&[/0]&&[1]&bg_color=e2e2e2&applyto=4&[/1]";
  EXPECT_EQ(GetUlSection(text, 1), "&bg_color=e2e2e2&applyto=4&");
  EXPECT_EQ(GetUlSection(text, 3), "");
  const std::string replaced = SetUlSection(text, 0, "&div_width=300&");
  EXPECT_EQ(replaced, "%type=ul&[0]&div_width=300&[/0]&&[1]&bg_color=e2e2e2&applyto=4&[/1]");
  EXPECT_EQ(SetUlSection(replaced, 2, "&applyto=3&"), replaced + "[2]&applyto=3&[/2]");

  // Older keys come to the panels as CSS; CSS keys as they stand.
  EXPECT_NE(UlSectionCss("&bg_color=e2e2e2&", "backgroundcss").find("e2e2e2"), std::string::npos);
  EXPECT_EQ(UlSectionCss("&backgroundcss=background-color:%20#ff0000;&", "backgroundcss"),
            "background-color: #ff0000;");

  UlSectionValues v;
  v.width = "250";
  v.id = "csstab_3";
  const std::string container = BuildUlSection(v, 0);
  EXPECT_EQ(container.rfind("&upd=true&backgroundcss=&", 0), 0u);
  EXPECT_NE(container.find("&id=csstab_3&title=&idforli=FALSE&pc_on=FALSE&"), std::string::npos) << container;
  v.applyTo = 5;
  EXPECT_NE(BuildUlSection(v, 2).find("&applyto=5&pc_on=FALSE&"), std::string::npos);
}

TEST(BlockParams, ListLookFollowsTheRowSections) {
  const auto sheet = std::make_shared<richdoc::StyleSheet>();
  richdoc::Item item = richdoc::TableItem(3, 1, sheet);
  const std::string params =
      "type=ul&[0]&div_width=250&backgroundcss=background-color:#336699;&[/0]&&[1]&bg_color=e2e2e2&div_height=20&"
      "applyto=2&[/1]&[2]&bg_color=c0c0c0&div_height=100&applyto=6&[/2]";
  ApplyUlEditorLook(*item.table, params);
  const richdoc::Table& t = *item.table;
  EXPECT_EQ(t.bestWidth, 250);
  EXPECT_EQ(t.color, HtmlToColor("336699"));
  EXPECT_EQ(t.cell(0, 0).color, HtmlToColor("e2e2e2"));
  EXPECT_EQ(t.cell(0, 0).bestHeight, 20);
  EXPECT_EQ(t.cell(2, 0).color, HtmlToColor("c0c0c0"));
  EXPECT_EQ(t.cell(2, 0).bestHeight, 100);
}

}  // namespace
}  // namespace vlm::props
