// Tab block parameter texts: the ready-made and older texts read with their
// defaults and written again in order, presets without the block's own
// keys, and the vertical tabs' container allowance.
#include "properties/core/blocks/tab_block_params.h"

#include <gtest/gtest.h>

#include "properties/core/blocks/tab_editor_look.h"

namespace vlm::props {
namespace {

// The text has no tabspos, ah or contwidth key, and its <c_cont> section is empty and followed by
// the next one without an "&" between them.
constexpr char kNewTabs[] =
    "%type=tab&tabwidth=&tabheight=&contheight=0&id=&title=&bidi=0&mo_on=FALSE&ani_on=FALSE&dur=1000&tab_dur=3000&"
    "stop_on=click&<c_tab>padding:%204px%208px;<left_bg>background-repeat:%20no-repeat;</left_bg><end>&<c_acttab>"
    "background:%20#e2e2e2;<end>&<c_cont><end><c_page>left:0px;top:21px;<end>&";

TEST(BlockParams, TabTextsReadWithDefaultsAndRebuild) {
  // The second argument of Read says whether the tabs are vertical.
  const TabBlockParams fresh = TabBlockParams::Read(kNewTabs, false);
  EXPECT_FALSE(fresh.settingsShown);
  // The section ends at <end>, so the nested <left_bg> part stays whole inside the tab's style.
  EXPECT_EQ(fresh.tab, "padding: 4px 8px;<left_bg>background-repeat: no-repeat;</left_bg>");
  EXPECT_EQ(fresh.acttab, "background: #e2e2e2;");
  EXPECT_EQ(fresh.page, "left:0px;top:21px;");
  const std::string once = fresh.Build(false);
  // Build uses an order of its own and writes out what the text lacked, here ah=TRUE, contwidth=
  // and tabspos=0.
  EXPECT_EQ(
      once.rfind("type=tab&contheight=0&ah=TRUE&contwidth=&tabwidth=&tabheight=&pc_on=FALSE&bidi=0&tabspos=0&", 0), 0u)
      << once;
  // Writing and reading again must change nothing, or a block would drift with each save.
  EXPECT_EQ(TabBlockParams::Read(once, false).Build(false), once);

  struct Case {
    const char* text;
    int tabspos;
    int duration, delay;
    const char* stopOn;
  };
  // The older tabsbottom=TRUE reads as position 1. A stop_on of dblclick is not accepted and falls
  // back to click, and a text cut inside its first key gives the defaults.
  for (const Case& c :
       {Case{"%type=tab&tabsbottom=TRUE&&", 1, 1000, 3000, "click"},
        Case{"%type=tab&tabspos=3&dur=250&tab_dur=700&stop_on=mouseover&&", 3, 250, 700, "mouseover"},
        Case{"%type=tab&stop_on=dblclick&", 0, 1000, 3000, "click"}, Case{"%type=ta", 0, 1000, 3000, "click"}}) {
    const TabBlockParams p = TabBlockParams::Read(c.text, false);
    EXPECT_EQ(p.tabspos, c.tabspos) << c.text;
    EXPECT_EQ(p.duration, c.duration) << c.text;
    EXPECT_EQ(p.delay, c.delay) << c.text;
    EXPECT_EQ(p.stopOn, c.stopOn) << c.text;
  }
}

TEST(BlockParams, TabPresetsLeaveTheBlocksOwnKeysOut) {
  // For vertical tabs the preset has a <c_vtab> section and no bidi key.
  TabBlockParams p = TabBlockParams::Read("%type=vtab&id=tabs7&class=x&pc_on=TRUE&&", true);
  const std::string preset = p.Build(true);
  EXPECT_EQ(preset.find("&id="), std::string::npos) << preset;
  EXPECT_NE(preset.find("&class=x"), std::string::npos);
  EXPECT_EQ(preset.find("pc_on"), std::string::npos);
  EXPECT_EQ(preset.find("bidi"), std::string::npos);
  EXPECT_NE(preset.find("<c_vtab>"), std::string::npos);
  // The full text keeps the id and pc_on that the preset leaves out.
  EXPECT_NE(p.Build(false).find("&id=tabs7&class=x&contoverflow=hidden&pc_on=TRUE&"), std::string::npos);

  // Presets start at the tab sizes; on a block they keep its kind, id and sizes.
  EXPECT_TRUE(p.PresetText().starts_with("&tabwidth=")) << p.PresetText();
  // Differs from the default, so the check below can tell that the block's own height was kept.
  p.contheight = "275";
  // The preset brings sizes, position, animation and styles. The block keeps its kind, its height
  // and its id tabs7 against the preset's "other", while the title T is taken over. Its class x is
  // gone, as the preset has none.
  const TabBlockParams applied =
      p.WithPreset("&tabwidth=160&tabheight=32&id=other&title=T&tabspos=1&mo_on=TRUE&<c_tab>color:red;<end>");
  EXPECT_TRUE(applied.vertical);
  EXPECT_EQ(applied.contheight, "275");
  EXPECT_EQ(applied.tagParams, "&id=tabs7&title=T");
  EXPECT_EQ(applied.tabwidth, "160");
  EXPECT_EQ(applied.tabspos, 1);
  EXPECT_TRUE(applied.animated);
  EXPECT_EQ(applied.tab, "color:red;");

  // Padding and border on both sides: 5 + 5 + 1 + 1 = 12. Below, the two paddings are given apart
  // and there is no border: 3 + 4 = 7.
  EXPECT_EQ(TabQuirksWidth("padding:5px;", 1), 12);
  EXPECT_EQ(TabQuirksWidth("padding-left:3px;padding-right:4px;", 0), 7);
}

}  // namespace
}  // namespace vlm::props
