// The texts the tooltip, pop-up and multibox dialogs store in a link: the
// tooltip call round-trips its escaped text and title, and each dialog
// leaves out what is not set.
#include <gtest/gtest.h>

#include "content/core/links/url_properties.h"
#include "properties/core/links/popup_settings.h"
#include "properties/core/links/tooltip_call.h"

namespace vlm {
namespace {

TEST(LinkParams, TooltipCallRoundTrips) {
  TooltipFields fields{.text = "a'b\nsecond \"line\"", .title = "x:y", .image = "tip.png", .width = 300, .style = "s1"};
  const std::string call = BuildTooltipCall(fields, 0);
  // The escaping runs in two layers. An apostrophe first gets a backslash, a newline becomes a br
  // tag whose angle brackets also get one, and a double quote becomes the entity with code 34. The
  // result is then percent-encoded, so a'b ends up as a%5C%27b and no raw quote can end the script
  // string or the attribute early. The height was not set and is still written, as -1.
  EXPECT_EQ(
      call,
      "onmouseover=\"return overlib('a%5C%27b%5C%3Cbr%5C%3Esecond%20%26%2334%3Bline%26%2334%3B',CAPTION,'x%5C%3Ay',"
      "FGBACKGROUND,'tip.png',WIDTH,'300',HEIGHT,'-1',STYLE,'s1');\"");
  const TooltipFields read = ReadTooltipCall(call, 0);
  EXPECT_EQ(read.text, fields.text);
  EXPECT_EQ(read.title, "x:y");
  EXPECT_EQ(read.image, "tip.png");
  EXPECT_EQ(read.width, 300);
  EXPECT_EQ(read.height, -1);
  EXPECT_EQ(read.style, "s1");

  const std::string untitled = BuildTooltipCall({.text = "hi"}, 0);
  EXPECT_EQ(untitled.find(",CAPTION,"), std::string::npos);
  // A call that holds nothing but its text is filled up with the reader's defaults, which differ
  // from zero and empty for the width, height and style.
  const TooltipFields defaults = ReadTooltipCall("onmouseover=\"return overlib('hi');\"", 0);
  EXPECT_EQ(defaults.width, 200);
  EXPECT_EQ(defaults.height, -1);
  EXPECT_EQ(defaults.style, "hhint");
  EXPECT_TRUE(defaults.title.empty());

  // The tooltip call shares its text with other event handlers. Taking it out must leave those
  // untouched and also drop the separating blank, and adding one appends it after a single blank.
  const std::string events = "onclick=\"go()\" " + untitled;
  EXPECT_EQ(TooltipCallOf(events), untitled);
  EXPECT_EQ(WithTooltipCall(events, ""), "onclick=\"go()\"");
  EXPECT_EQ(WithTooltipCall("onclick=\"go()\"", call), "onclick=\"go()\" " + call);
}

TEST(LinkParams, PopupAndMultiboxTexts) {
  TM_Url_properties props("a.html&target=\"_pop\"&POPPARAMS=width=300,&CAPTION=My%20%22box%22&POPCTIME=5&", 0, true);
  PopupFields popup = ReadPopupFields(props);
  EXPECT_EQ(popup.width, "300");
  EXPECT_EQ(popup.title, "My \"box\"");
  EXPECT_TRUE(popup.closeAfter);
  EXPECT_EQ(popup.seconds, "5");
  popup.height = "200";
  popup.closeAfter = false;  // seconds stay typed but are not stored
  StorePopupFields(popup, props);
  // The new height is appended to the width that was already there, and the title is
  // percent-encoded again. POPCTIME is gone although seconds still holds 5, because closeAfter
  // decides whether it is stored.
  EXPECT_EQ(props.GetPopupParams(), "&POPPARAMS=width=300,height=200,&CAPTION=My%20%22box%22&");

  // With autoSize on, the typed width and height are dropped and only the group follows. With it
  // off, a size is written only when it is not empty.
  EXPECT_EQ(MultiboxPopParams({.autoSize = true, .width = "400", .height = "300", .group = "g1"}), "as=true,gid=g1,");
  EXPECT_EQ(MultiboxPopParams({.autoSize = false, .width = "400", .height = ""}), "as=false,width=400,");
  const MultiboxFields read = ReadMultiboxFields("as=false,width=400,height=300,gid=7,");
  EXPECT_FALSE(read.autoSize);
  EXPECT_EQ(read.group, "7");
  // An existing width is replaced where it stands (1 becomes 640), a missing height is added at
  // the end, and other entries such as as=true are kept.
  EXPECT_EQ(PopParamsWithSize("as=true,width=1,", 640, 480), "as=true,width=640,height=480,");
}

}  // namespace
}  // namespace vlm
