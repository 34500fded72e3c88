// Horizontal accordion parameter texts: sections read with their defaults
// and written again, the editor's table size as the master, and the
// accordion's look in the editor.
#include "properties/core/blocks/accordion_block_params.h"

#include <gtest/gtest.h>

#include "foundation/core/colours/colours.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm::props {
namespace {

// Sections 0, 1 and 2 are present and section 3 is absent on purpose, for the defaults. The
// padding holds an escaped blank, %20, to show that values are decoded on reading.
constexpr char kNewAccordion[] =
    "type=hul&[0]&div_height=225&div_width=100&overflowx=visible&id=acc_3&title=&idforli=FALSE&[/0]&[1]&"
    "overflowx=visible&[/1]&[2]&paddingcss=padding:0%202px;&backgroundcss=background:#ffffff;&overflowx=visible&[/2]";

// Follows one text through reading, changing, building and storing back. BuildAccordionSection
// makes a single section's text and SetUlSection puts it into the whole, so each check reads the
// result through the same path again.
TEST(BlockParams, AccordionSectionsReadWithDefaultsAndRebuild) {
  const AccordionSection fresh = ReadAccordionSection(kNewAccordion, 0);
  EXPECT_EQ(fresh.width, "") << "an unwritten container's width 100 is no width";
  EXPECT_EQ(fresh.height, "225");
  EXPECT_EQ(fresh.id, "acc_3");
  // The text has no key for the first slide, so 1 is the default.
  EXPECT_EQ(fresh.initialSlide, 1);
  EXPECT_FALSE(fresh.onHover);
  EXPECT_EQ(ReadAccordionSection(kNewAccordion, 2).padding, "padding:0 2px;");
  EXPECT_EQ(ReadAccordionSection(kNewAccordion, 3).overflow, "visible") << "a missing section has the defaults";

  AccordionSection container = fresh;
  // The same 100 that read as no width above is now set on purpose. It has to survive the round
  // trip, so the number alone cannot decide whether a width counts.
  container.width = "100";
  container.initialSlide = 2;
  container.autoStart = true;
  container.border = "border:1px solid #c0c0c0;";
  const std::string once = SetUlSection(kNewAccordion, 0, BuildAccordionSection(container, 0));
  const AccordionSection back = ReadAccordionSection(once, 0);
  EXPECT_EQ(back.width, "100") << "a written container keeps width 100";
  EXPECT_EQ(back.initialSlide, 2);
  EXPECT_TRUE(back.autoStart);
  EXPECT_EQ(back.border, container.border);
  // Building from what was read must give the same bytes, otherwise storing an unchanged accordion
  // would alter its text.
  EXPECT_EQ(SetUlSection(once, 0, BuildAccordionSection(back, 0)), once);
  // Section 3 is missing from the text, so this reads the defaults and SetUlSection has to add the
  // section rather than replace one.
  const std::string active = SetUlSection(once, 3, BuildAccordionSection(ReadAccordionSection(once, 3), 3));
  EXPECT_NE(active.find("[3]&upd=true&"), std::string::npos) << active;
  EXPECT_EQ(GetUlSection(active, 3).find("&id="), std::string::npos) << "only the container has an id";

  // The table was resized to 640 x 180 in the editor, and the container's 100 x 225 gives way to
  // it.
  const std::string followed = FollowAccordionTableSize(once, 640, 180);
  EXPECT_EQ(ReadAccordionSection(followed, 0).width, "640");
  EXPECT_EQ(ReadAccordionSection(followed, 0).height, "180");
  // This container holds an id and nothing else. The text comes back untouched, with no size added
  // to it.
  EXPECT_EQ(FollowAccordionTableSize("type=hul&[0]&id=x&[/0]", 640, 180), "type=hul&[0]&id=x&[/0]");
}

// Sections 0 and 1 are rewritten with their own looks, while section 2 keeps the white background
// of the constant, which is where the slide's ffffff below comes from.
TEST(BlockParams, AccordionShowsItsContainerHeadersAndSlidesInTheEditor) {
  std::string params = kNewAccordion;
  AccordionSection container = ReadAccordionSection(params, 0);
  container.width = "500";
  container.height = "150";
  container.background = "background: #ffcc00;";
  container.padding = "padding-left:6px;";
  container.border = "border: 2px solid #000000;";
  params = SetUlSection(params, 0, BuildAccordionSection(container, 0));
  AccordionSection header;
  header.background = "background: #0000ff;";
  params = SetUlSection(params, 1, BuildAccordionSection(header, 1));

  richdoc::Table table(2, 4, nullptr);
  // A leftover picture is planted in a slide cell to prove that applying the look clears it.
  table.cell(1, 1).backgroundImageFileName = "old.png";
  ApplyAccordionEditorLook(table, params);
  EXPECT_EQ(table.bestWidth, 500);
  // The container's height goes to the cells, its width to the table.
  EXPECT_EQ(table.cell(1, 3).bestHeight, 150);
  EXPECT_EQ(table.cellPadding, 6) << "the left padding when there is no overall one";
  EXPECT_EQ(table.cellHSpacing, 0);
  EXPECT_EQ(table.borderWidth, 2);
  EXPECT_EQ(table.color, HtmlToColor("ffcc00"));
  // Headers and slides alternate along the row: cells 0 and 2 take the header colour of section 1,
  // cell 1 the slide colour of section 2.
  EXPECT_EQ(table.cell(1, 0).color, HtmlToColor("0000ff"));
  EXPECT_EQ(table.cell(1, 2).color, HtmlToColor("0000ff"));
  EXPECT_EQ(table.cell(1, 1).color, HtmlToColor("ffffff"));
  EXPECT_EQ(table.cell(1, 1).backgroundImageFileName, "");
  EXPECT_NE(table.options & 8, 0);
  EXPECT_NE(table.options & 16, 0);
}

}  // namespace
}  // namespace vlm::props
