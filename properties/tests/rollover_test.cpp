// Roll-over images without a window: the parameters the page keeps, the
// choices of the preview page, the presets and the preview page itself.
#include <gtest/gtest.h>

#include "foundation/core/web/webtext_url.h"
#include "foundation/testing/program_home.h"
#include "properties/core/rollover/rollover_params.h"
#include "properties/core/rollover/rollover_preview.h"
#include "properties/core/rollover/rollover_state.h"

namespace vlm::props {
namespace {

// Each row builds a link of one kind, checks the start and the end of the text as written, and
// decodes the EVENTS value in between. Kinds 1 and 2 carry a picture address in rel, kinds 3 and 4
// a background declaration. The effect number decides the class after "rover": 1 gives fa, 5 gives
// bt.
TEST(RolloverParams, EveryKindWithItsHoverAndClass) {
  const struct {
    int kind;
    int effect;
    const char* hover;
    const char* events;  // the decoded EVENTS text
  } rows[] = {
      {1, 0, "../extimages/b.png", " rel=\"../extimages/b.png\" class=\"rover\""},
      {2, 1, "../extimages/a.png", " rel=\"../extimages/a.png\" class=\"rover fa\""},
      {3, 5, "background: #ff0000", " rel=\"background: #ff0000\" class=\"rover bt\""},
      {4, 4, "background: rgba(255,0,0,0.50)", " rel=\"background: rgba(255,0,0,0.50)\" class=\"rover ab ap\""},
  };
  for (const auto& row : rows) {
    // With no name given, the name is made from the picture's file name behind "name_", so
    // "2top.png" becomes name_2top.png, and its dot is written as %2E in the parameters.
    RolloverLink link{.kind = row.kind,
                      .effect = row.effect,
                      .url = "shop.php?a=1&b=2",
                      .hover = row.hover,
                      .name = RolloverName("", "2top.png")};
    const std::string params = RolloverParams(link);
    // The "&" inside the address is written as %26. Left bare, it would end the address at "a=1"
    // and turn "b=2" into a parameter of its own.
    EXPECT_TRUE(params.starts_with("shop.php?a=1%26b=2&target=\"main\"&linktype=0&EVENTS=")) << params;
    // "&EVENTS=" is eight characters long, so adding 8 lands on the value. The value is encoded
    // and holds no bare "&", which is why the next one marks its end.
    const size_t events = params.find("&EVENTS=") + 8;
    EXPECT_EQ(UrlDecode(params.substr(events, params.find('&', events) - events)), row.events) << row.kind;
    EXPECT_TRUE(params.ends_with("&name=name_2top%2Epng&")) << params;
  }
  // A name that is given wins over the picture's and loses the spaces around it.
  EXPECT_EQ(RolloverName("  top  ", "x.png"), "top");
  // A link without an address still needs something to click on, so it gets the script address
  // that does nothing.
  RolloverLink empty;
  EXPECT_TRUE(RolloverParams(empty).starts_with("javascript:void(0);&target="));

  // The HTML over the picture, with its offsets, for every effect but "ab".
  RolloverLink html{.effect = 1, .name = "n", .html = "<b>hi</b>\r\nthere", .startOffset = 5};
  // The line break in the HTML is dropped, not encoded: "</b>\r\nthere" is written as
  // %3C%2Fb%3Ethere. The offset pair holds the start offset 5 and the untouched second value 0.
  EXPECT_TRUE(RolloverParams(html).ends_with("&name=n&&offset=5,0&HTML=%3Cb%3Ehi%3C%2Fb%3Ethere&name=n&"))
      << RolloverParams(html);
  // Effect 4 is "ab", the one that takes no HTML over the picture, so the same link now loses its
  // HTML part.
  html.effect = 4;
  EXPECT_EQ(RolloverParams(html).find("&HTML="), std::string::npos);
  EXPECT_EQ(RolloverLinkAddress("en/a.html#my place"), "en/a.html#my_place");
}

TEST(RolloverChoices, PostedChoicesAndTheGreyFade) {
  // The choices come from the query of the form's address: clr gives the kind, eff the effect, and
  // the presence of main or roll says which Browse button was pressed.
  const RolloverChoices posted =
      ReadRolloverChoices("file:///t/apply.html?action=apply&clr=image_color&eff=ab&main=Browse");
  EXPECT_EQ(posted.kind, kRolloverToColour);
  EXPECT_EQ(posted.effect, 4);
  EXPECT_TRUE(posted.chooseMain);
  EXPECT_FALSE(posted.chooseRoll);
  // An image_color that follows col_white does not count, and the kind stays 0.
  EXPECT_EQ(ReadRolloverChoices("x?action=apply&clr=col_white&clr=image_color").kind, 0);
  EXPECT_TRUE(ReadRolloverChoices("x?action=apply&roll=Roll-Over").chooseRoll);
  EXPECT_EQ(ReadRolloverChoices("x.html?clr=colrover").kind, 0) << "not the apply address";

  RolloverState state;
  state.kind = kRolloverToColour;
  // Kind 0 with effect 4 asks for the grey fade, which needs a main picture to make grey. Without
  // one the state keeps the kind it had.
  EXPECT_TRUE(ApplyRolloverChoices({.kind = 0, .effect = 4}, state));
  EXPECT_EQ(state.kind, kRolloverToColour) << "no main picture yet";
  // Set back to 0 so that the posted effect 4 differs from the state's on the second call.
  state.effect = 0;
  state.mainPicture = "/p/tempimages/a.png";
  EXPECT_TRUE(ApplyRolloverChoices({.kind = 0, .effect = 4}, state));
  EXPECT_EQ(state.kind, kRolloverGrey);
  // The grey copy sits beside the main picture, with _bw put in front of the extension.
  EXPECT_EQ(state.GreyPicture(), "/p/tempimages/a_bw.png");
}

TEST(RolloverPreset, WrittenAndReadOverTheState) {
  RolloverState state;
  state.mainPicture = "/p/tempimages/a.png";
  state.rollPicture = "/p/tempimages/b.png";
  state.name = "my top";
  state.url = "a.html";
  state.colour = "FF0000";
  state.opacity = 40;
  state.startOffset = 3;
  state.effect = 2;
  state.kind = 3;
  const std::string preset = WriteRolloverPreset(state);
  // Pictures are written by file name without their folder, and the space in the name as %20.
  EXPECT_TRUE(preset.starts_with("<MAIN>background=a.png&</MAIN><ROLL>background=b.png&</ROLL><NAME>my%20top</NAME>"));
  RolloverState back;
  // Reading goes over an existing state. A fresh one is used here so that each value found
  // afterwards must have come from the preset.
  ReadRolloverPreset(preset, back);
  EXPECT_EQ(back.name, "my top");
  EXPECT_EQ(back.url, "a.html");
  EXPECT_EQ(back.colour, "FF0000");
  EXPECT_EQ(back.opacity, 40);
  EXPECT_EQ(back.startOffset, 3);
  EXPECT_EQ(back.effect, 2);
  EXPECT_EQ(back.kind, 3);
  EXPECT_EQ(back.mainPicture, "") << "the pictures stay";
  RolloverState bare;
  bare.opacity = 70;
  // An opacity that is no number becomes 100 and does not leave the earlier 70 standing.
  ReadRolloverPreset("<ROLL_OPACITY>x</ROLL_OPACITY>", bare);
  EXPECT_EQ(bare.opacity, 100);
  EXPECT_EQ(bare.kind, 0);
}

TEST(RolloverPreview, SampleOnlyWithAMainPicture) {
  // A scoped object that lives to the end of the test, so both pages are built while it is in
  // force.
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  RolloverState state;
  state.effect = 1;
  // Without a main picture the sample and the roll-over button are left out, but the choices still
  // show the state: effect 1 ticks "fa", and the untouched kind ticks "baserover".
  const std::string empty = RolloverPreviewPage(state, {});
  EXPECT_EQ(empty.find("<rollpart>"), std::string::npos);
  EXPECT_EQ(empty.find("roll_button"), std::string::npos);
  EXPECT_EQ(empty.find("class=\"rover"), std::string::npos);
  EXPECT_NE(empty.find("value=\"baserover\" checked=\"checked\""), std::string::npos);
  EXPECT_NE(empty.find("value=\"fa\" checked=\"checked\""), std::string::npos);

  state.mainPicture = "/p/tempimages/a.png";
  state.kind = kRolloverGrey;
  const std::string page = RolloverPreviewPage(state, {.html = "<b>hi</b>"});
  // For the grey kind the page shows the _bw copy and puts the coloured picture in rel as the
  // hover. Both are named without their folder.
  EXPECT_NE(page.find("<span class=\"rover fa\" rel=\"a.png\"><img name=\"test\" src=\"a_bw.png\""), std::string::npos)
      << page;
  EXPECT_NE(page.find("<div style=\"padding:3px;\"><b>hi</b></div>"), std::string::npos);
  // The button for the second picture is in the page but hidden, as the grey kind makes its pair
  // from the main picture.
  EXPECT_NE(page.find("id=\"roll_button\" style=\"display:none\""), std::string::npos);
  EXPECT_NE(page.find("src=\"../web/jquery.js\""), std::string::npos);
  for (const char* left : {"%HTML%", "%ROVER_COLOR%", "%img_roolover_offset_start%"})
    EXPECT_EQ(page.find(left), std::string::npos) << left;
}

}  // namespace
}  // namespace vlm::props
