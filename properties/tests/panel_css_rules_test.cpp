// The rules of the display, transitions and tag attributes panels that need
// no window: CSS read and written again, the transition's hover part, and
// the tag parameters in both encodings.
#include <gtest/gtest.h>

#include "properties/core/panels/display_rules.h"
#include "properties/core/panels/tag_params.h"
#include "properties/core/panels/transition_rules.h"

namespace vlm::props {
namespace {

TEST(DisplayPanelRules, ReadsWhatItWritesAndSkipsTheRest) {
  struct Row {
    const char* css;
    bool found;
    const char* written;
  };
  // The found flag and the written text are independent. An opacity on its own is written back but
  // does not count as found, while overflow-x:hidden and display:grid count as found though
  // neither is written. Opacity is rounded to two decimals (0.754 gives 0.75), full opacity is
  // left out, and a value that is no number reads as 0. Names and values match in any case, and
  // display:flex gains a prefixed twin that is not doubled when it is read again.
  for (const Row& r : {
           Row{"overflow:hidden; opacity:0.5;", true, "overflow:hidden;opacity:0.50;"},
           Row{"opacity:1", false, ""},
           Row{"opacity:0.05", false, "opacity:0.05;"},
           Row{"opacity:0.754", false, "opacity:0.75;"},
           Row{"opacity: x", false, "opacity:0.00;"},
           Row{"overflow-x:hidden", true, ""},
           Row{"display:flex", true, "display: -webkit-box;display:flex;"},
           Row{"display: -webkit-box;display:flex;", true, "display: -webkit-box;display:flex;"},
           Row{"display:grid;direction:rtl", true, "direction:rtl;"},
           Row{"DIRECTION: LTR; Overflow: AUTO", true, "overflow:auto;direction:ltr;"},
           Row{"color:red", false, ""},
           Row{"overflow:hidden;display:inline-block;direction:sideways;", true,
               "overflow:hidden;display:inline-block;"},
       }) {
    const DisplayValues values = ReadDisplayCss(r.css);
    EXPECT_EQ(values.found, r.found) << r.css;
    EXPECT_EQ(BuildDisplayCss(values), r.written) << r.css;
  }
}

TEST(TransitionsPanelRules, HoverPartsAndSeconds) {
  // Blanks around the number and a unit behind it are tolerated, and text without a leading number
  // counts as 0.
  EXPECT_EQ(TransitionSeconds("2s"), 2);
  EXPECT_EQ(TransitionSeconds(" 3 "), 3);
  EXPECT_EQ(TransitionSeconds("0.5s"), 0) << "whole seconds only";
  EXPECT_EQ(TransitionSeconds("secs"), 0);

  // The values are colour, opacity, length and the colour's opacity in percent. The property name
  // picks which one is used: a colour at 100 percent stays a hex code, while 50 percent turns
  // 00ff00 into rgba(0,255,0,0.50). A non-empty part starts with a blank, so it can follow other
  // text directly.
  EXPECT_EQ(TransitionTargetPart("opacity", {"", "50", "", 100}), " 50");
  EXPECT_EQ(TransitionTargetPart("background-color", {"ff0000", "", "", 100}), " #ff0000");
  EXPECT_EQ(TransitionTargetPart("border-color", {"00ff00", "", "", 50}), " rgba(0,255,0,0.50)");
  EXPECT_EQ(TransitionTargetPart("width", {"", "", "300", 100}), " 300px");
  EXPECT_EQ(TransitionTargetPart("width", {"", "", "", 100}), "") << "no hover value, no blank";
  // Without a property nothing is produced, even though all the values are filled in.
  EXPECT_EQ(TransitionTargetPart("", {"ff0000", "50", "3", 100}), "");

  const std::vector<std::string> plain = TransitionPropertyItems(false);
  const std::vector<std::string> editor = TransitionPropertyItems(true);
  // The editor's list is three entries shorter and the gap begins right after the empty first
  // entry. An index taken from one list therefore names a different property in the other, so the
  // two must not be mixed.
  EXPECT_EQ(plain.size(), editor.size() + 3);
  EXPECT_EQ(plain[1], "height");
  EXPECT_EQ(editor[1], "background-color");
  EXPECT_EQ(editor.front(), "");
}

TEST(TagsPanelParams, RoundTripsInEitherEncoding) {
  const TagEncoding utf8{0, true};
  TagParamTexts t = ReadTagParams("id=box1&tabletag=data-x%3D1&title=Caf%C3%A9&class=red&", utf8);
  EXPECT_EQ(t.id, "box1");
  EXPECT_EQ(t.attributes, "data-x=1");
  EXPECT_EQ(t.title, u"Café");
  EXPECT_EQ(t.cls, "red");
  // The output order is fixed as id, title, class, tabletag, whatever order was read. The
  // separator now leads instead of trailing, and the hyphen is escaped too, so data-x=1 becomes
  // data%2Dx%3D1.
  EXPECT_EQ(BuildTagParams(t, utf8), "&id=box1&title=Caf%C3%A9&class=red&tabletag=data%2Dx%3D1");
  // Since the first writing may change order and escapes, stability is checked from there on:
  // reading the written text and writing it again must change nothing.
  EXPECT_EQ(BuildTagParams(ReadTagParams(BuildTagParams(t, utf8), utf8), utf8), BuildTagParams(t, utf8));

  const TagEncoding cyrillic{204, false};
  // The members are initialised as id, class, attributes and title, which is not the order in
  // which they are written.
  const std::string params = BuildTagParams({"", "", "", u"Мир"}, cyrillic);
  EXPECT_EQ(params, "&title=%CC%E8%F0") << "the bytes of code page 1251";
  EXPECT_EQ(ReadTagParams(params, cyrillic).title, u"Мир");

  EXPECT_EQ(BuildTagParams({"box1", "red", "", u"Hello world"}, utf8), "&id=box1&title=Hello%20world&class=red");
  EXPECT_EQ(BuildTagParams({}, utf8), "");
  EXPECT_EQ(ReadTagParams("&ID=x&Class=y", utf8).id, "") << "keys keep their case";
}

TEST(TagsPanelParams, ClassHintAndIdKeys) {
  const std::string rules = ".blue{color:blue}.red{color:red;font-weight:bold}";
  // The hint is the text between the class's braces, without the braces. A class with no rule
  // gives an empty hint.
  EXPECT_EQ(TagClassHint(rules, "red"), "color:red;font-weight:bold");
  EXPECT_EQ(TagClassHint(rules, "green"), "");
  EXPECT_TRUE(IsTagIdKey('a'));
  EXPECT_TRUE(IsTagIdKey('_'));
  // Backspace arrives as a character like the others, so the key filter has to let it pass.
  EXPECT_TRUE(IsTagIdKey('\b'));
  EXPECT_FALSE(IsTagIdKey('-'));
  EXPECT_FALSE(IsTagIdKey(U'é'));
}

}  // namespace
}  // namespace vlm::props
