// Slide bar parameter texts: the ready-made text read with its defaults
// and written again unchanged, the arrows by their position, the navigation
// bar's opacity and position, the initial slide, presets without the block's
// own keys, the slide width shared out of the block, and the look in the
// editor.
#include "properties/core/blocks/scroller_block_params.h"

#include <gtest/gtest.h>

#include "properties/core/blocks/scroller_editor_look.h"

namespace vlm::props {
namespace {

// Spaces are written as %20, and a style section runs from its <c_...> tag to <end>. The text has
// no delay, nb_numbers or mw key, which lets the test below see what Read puts in their place.
constexpr char kNewScroller[] =
    "%type=scr&visiblecount=1&scrollby=0&infinite=1&ani_on=TRUE&tab_dur=4000&showsl=0&nav_size=80&slide_width=520&"
    "<c_page><end>&<c_cont>padding:%207px%200px;background:%20#ffffff;border:%201px%20solid%20#c0c0c0;<end>&"
    "<c_prevnav>width:40px;height:63px;top:72px;background:%20url(extimages/nav.gif)%20no-repeat%20-80px%200px;<end>&"
    "<c_prevnav_hover>background-position:%20-40px%200px;<end>&<c_prevnav_disabled><end>&<c_nextnav>width:40px;"
    "height:63px;top:72px;right:0px;background:%20url(extimages/nav.gif)%20no-repeat%20-120px%200px;<end>&"
    "<c_nextnav_hover>background-position:%20-160px%200px;<end>&<c_nextnav_disabled><end>&";

// Reads the ready-made text, builds it again, and then checks that a second reading and building
// changes nothing.
TEST(BlockParams, ScrollerTextsReadWithDefaultsAndRebuild) {
  const ScrollerBlockParams fresh = ScrollerBlockParams::Read(kNewScroller);
  EXPECT_EQ(fresh.visibleCount, 1);
  EXPECT_TRUE(fresh.infinite);
  EXPECT_TRUE(fresh.autoplay);
  EXPECT_TRUE(fresh.slideNumbers) << "absent slide numbers are on";
  EXPECT_TRUE(fresh.mouseWheel);
  EXPECT_EQ(fresh.initialDelay, 4000) << "no delay: the slide change delay";
  EXPECT_EQ(fresh.slideWidth, "520");
  // The section's %20 are turned back into spaces, and the <end> mark is not part of the value.
  EXPECT_EQ(fresh.cont, "padding: 7px 0px;background: #ffffff;border: 1px solid #c0c0c0;");
  // The last argument says whether this is the next arrow. A previous arrow is measured from the
  // left edge and a next arrow from the right. This text has no left at all, which reads as offset
  // 0.
  const ScrollerArrow prev = ReadScrollerArrow(fresh.prevnav, fresh.prevnavHover, fresh.prevnavDisabled, false);
  EXPECT_EQ(prev.image, "extimages/nav.gif");
  EXPECT_EQ(prev.position, "-80px 0px");
  EXPECT_EQ(prev.hoverPosition, "-40px 0px");
  EXPECT_EQ(prev.width, "40");
  EXPECT_EQ(prev.offset, "0");
  EXPECT_EQ(ReadScrollerArrow(fresh.nextnav, fresh.nextnavHover, "", true).offset, "0");
  // The widths of both arrows together: 40 + 40.
  EXPECT_EQ(fresh.NavSize(), 80);

  const std::string once = fresh.Build(false);
  // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
  // test. It fixes the order of the keys and shows the defaults written out, such as delay=4000
  // taken from tab_dur. The leading "%" of the ready-made text is not written.
  EXPECT_EQ(once.rfind("type=scr&visiblecount=1&scrollby=0&scrollpos=0&arrowpos=0&infinite=1&navbar=FALSE&"
                       "nb_hide=FALSE&nb_numbers=1&mw=1&ani_on=TRUE&tab_dur=4000&delay=4000&showsl=0&nav_size=80&"
                       "slide_width=520&slide_height=&scrollbarlayout=&pc_on=FALSE&<c_page><end>&<c_cont>",
                       0),
            0u)
      << once;
  // Build's output must be a fixed point of Read and Build, or a block would change each time it
  // is opened and saved. It also shows that Read takes a text without the leading "%".
  EXPECT_EQ(ScrollerBlockParams::Read(once).Build(false), once);

  struct Case {
    const char* text;
    int initialSlide, initialDelay;
    bool slideNumbers;
  };
  // The first text has no delay, so it follows tab_dur to 6000. The second gives its own 2000,
  // which wins. The third is cut off inside its first key and reads as the defaults.
  for (const Case& c :
       {Case{"%type=scr&showsl=-1&tab_dur=6000&&", -1, 6000, true},
        Case{"%type=scr&showsl=4&delay=2000&nb_numbers=0&", 4, 2000, false}, Case{"%type=sc", 0, 4000, true}}) {
    const ScrollerBlockParams p = ScrollerBlockParams::Read(c.text);
    EXPECT_EQ(p.initialSlide, c.initialSlide) << c.text;
    EXPECT_EQ(p.initialDelay, c.initialDelay) << c.text;
    EXPECT_EQ(p.slideNumbers, c.slideNumbers) << c.text;
    // The initial slide must survive writing too, the negative value -1 included.
    EXPECT_EQ(ScrollerBlockParams::Read(p.Build(false)).initialSlide, c.initialSlide) << c.text;
  }

  // A preset is used on other blocks, so the id and the pc_on setting are left out of it while the
  // class stays. A full build writes all three, in the order id, class, pc_on.
  ScrollerBlockParams tagged = ScrollerBlockParams::Read("%type=scr&id=sl4&class=x&pc_on=TRUE&");
  const std::string preset = tagged.Build(true);
  EXPECT_EQ(preset.find("&id="), std::string::npos) << preset;
  EXPECT_EQ(preset.find("pc_on"), std::string::npos) << preset;
  EXPECT_NE(preset.find("&class=x"), std::string::npos) << preset;
  EXPECT_NE(tagged.Build(false).find("&id=sl4&class=x&pc_on=TRUE&"), std::string::npos);
}

TEST(BlockParams, ScrollerArrowsStandWhereTheirPositionSays) {
  // The fields are filled by position: the image and its position come first, and the last three
  // are width 40, height 63 and offset 5.
  const ScrollerArrow arrow{"extimages/nav.gif", "-80px 0px", "", "", "40", "63", "5"};
  struct Case {
    int arrowPos;
    bool next;
    const char* css;
  };
  // Position 0 stands at 42% and ignores the distance of 7, position 1 hangs from the top and
  // position 2 from the bottom with that distance as margin. A next arrow writes its side after
  // the vertical place, a previous one before it. The comparison is on exact text, so even the
  // space in the last row's margin counts.
  for (const Case& c : {
           Case{0, false, "width:40px;height:63px;left:5px;top:42%;"},
           Case{1, false, "width:40px;height:63px;left:5px;top:0;margin-top:7px;"},
           Case{2, false, "width:40px;height:63px;left:5px;bottom:0;margin-bottom:7px;"},
           Case{0, true, "width:40px;height:63px;top:42%;right:5px;"},
           Case{1, true, "width:40px;height:63px;top:0;margin-top:7px;right:5px;"},
           Case{2, true, "width:40px;height:63px;bottom:0;margin-bottom: 7px;right:5px;"},
       }) {
    const std::string css = ScrollerArrowCss(arrow, c.arrowPos, 7, c.next);
    EXPECT_EQ(css.rfind(c.css, 0), 0u) << css;
    EXPECT_NE(css.find("url(extimages/nav.gif) no-repeat -80px 0px"), std::string::npos) << css;
    // The hover position is not part of the arrow's own style and has to be handed over as a
    // second text. The flag must match the one used for writing, since it decides whether left or
    // right is read as the offset.
    const ScrollerArrow back = ReadScrollerArrow(css, ScrollerPositionCss("-40px 0px"), "", c.next);
    EXPECT_EQ(back.offset, "5") << css;
    EXPECT_EQ(back.height, "63") << css;
    EXPECT_EQ(back.position, "-80px 0px") << css;
    EXPECT_EQ(back.hoverPosition, "-40px 0px") << css;
  }
  // A previous arrow inside the block counts both arrows; one outside none.
  ScrollerBlockParams p;
  // Both offsets are 0, which puts the arrows inside the block: 30 + 50 = 80.
  p.prevnav = ScrollerArrowCss({"", "", "", "", "30", "20", "0"}, 0, 0, false);
  p.nextnav = ScrollerArrowCss({"", "", "", "", "50", "20", "0"}, 0, 0, true);
  EXPECT_EQ(p.NavSize(), 80);
  // Just the previous arrow changes, and its offset of 10 takes it outside. The 50 of the next
  // arrow is then not counted either, although that arrow has not moved.
  p.prevnav = ScrollerArrowCss({"", "", "", "", "30", "20", "10"}, 0, 0, false);
  EXPECT_EQ(p.NavSize(), 0);
  EXPECT_NE(p.Build(false).find("&nav_size=0&"), std::string::npos);
}

TEST(BlockParams, ScrollerNavigationBarOpacityAndPositionRoundTrip) {
  struct Case {
    int opacity;
    const char* written;  // nullptr: no opacity at all
  };
  // Opacity is kept in percent and written as two decimals. The zero in .05 matters: .5 would read
  // back as 50. A full 100 is not written, and its absence has to read back as 100.
  for (const Case& c : {Case{5, "opacity:.05;"}, Case{50, "opacity:.50;"}, Case{100, nullptr}}) {
    ScrollerNavbar bar;
    bar.position = "relative";
    bar.background = "background: #000000;";
    bar.opacity = c.opacity;
    bar.width = "200";
    bar.bottom = "-10";
    const std::string css = ScrollerNavbarCss(bar);
    if (c.written)
      EXPECT_NE(css.find(c.written), std::string::npos) << css;
    else
      EXPECT_EQ(css.find("opacity"), std::string::npos) << css;
    const ScrollerNavbar back = ReadScrollerNavbar(css);
    EXPECT_EQ(back.opacity, c.opacity) << css;
    EXPECT_EQ(back.position, "relative") << css;
    EXPECT_EQ(back.width, "200") << css;
    EXPECT_EQ(back.bottom, "-10") << css;
    // The height was never set. It must stay empty and not come back as 0, which would be a real
    // height.
    EXPECT_EQ(back.height, "") << css;
  }
  // The height is left empty here as well, to show that one size can be given without the other.
  const ScrollerButton button{"extimages/dot.png", "0px 0px", "0px -20px", "20", "", "color:#ffffff;"};
  const std::string item = ScrollerButtonCss(button);
  EXPECT_EQ(item.rfind("float:left;text-decoration:none;text-align:center;", 0), 0u) << item;
  // As with the arrows, the hover position travels in a text of its own beside the button's style.
  const ScrollerButton back = ReadScrollerButton(item, ScrollerPositionCss(button.hoverPosition));
  EXPECT_EQ(back.image, "extimages/dot.png");
  EXPECT_EQ(back.hoverPosition, "0px -20px");
  EXPECT_EQ(back.width, "20");
  EXPECT_EQ(back.height, "");
}

TEST(BlockParams, ScrollerSlidesShareTheBlocksWidthAndShowInTheEditor) {
  struct Case {
    int width, visible;
    bool behind;
    int arrows, slide;
  };
  // With the slides behind the arrows the whole width is shared: 600 / 3 = 200. Between the arrows
  // their width comes off first: (600 - 80) / 3 = 173. Halves go to the even neighbour, so 250 / 4
  // = 62.5 gives 62 and 270 / 4 = 67.5 gives 68. No visible slides counts as one, giving the full
  // 500.
  for (const Case& c : {Case{600, 3, true, 80, 200}, Case{600, 3, false, 80, 173}, Case{250, 4, true, 0, 62},
                        Case{270, 4, true, 0, 68}, Case{500, 1, false, 80, 420}, Case{500, 0, true, 80, 500}})
    EXPECT_EQ(ScrollerSlideWidth(c.width, c.visible, c.behind, c.arrows), c.slide)
        << c.width << "/" << c.visible << (c.behind ? " behind" : " between");

  richdoc::Table table(2, 3, nullptr);
  ScrollerBlockParams p = ScrollerBlockParams::Read(kNewScroller);
  p.visibleCount = 2;
  p.slideWidth = "150";
  p.slideHeight = "";
  ApplyScrollerEditorLook(table, p);
  // Two slides of 150 and the 80 that the two arrows take, 380 in all.
  EXPECT_EQ(table.bestWidth, 2 * 150 + 80);
  EXPECT_EQ(table.cell(1, 2).bestHeight, 100) << "no height: 100";
  // The border and the padding come from the container section of the ready-made text, 1px and
  // 7px.
  EXPECT_EQ(table.borderWidth, 1);
  EXPECT_EQ(table.cellPadding, 7);
  // The same table is used again, so the second look must replace the first one's sizes and not
  // add to them.
  p.scrollPos = 1;
  p.slideHeight = "240";
  ApplyScrollerEditorLook(table, p);
  EXPECT_EQ(table.bestWidth, 300) << "slides behind the arrows";
  EXPECT_EQ(table.cell(1, 0).bestHeight, 240);
}

}  // namespace
}  // namespace vlm::props
