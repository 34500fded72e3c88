// A link's parameter text from the item properties dialog's values: the
// address escaped, "http://" before a bare "www" address, internal pages by
// their id, the targets with their pop-up settings, and what the old
// parameters keep (the roll-over HTML, a CSS button's keys).
#include <gtest/gtest.h>

#include "commands/core/links/link_params_builder.h"

namespace vlm {
namespace {

// Each row's whole string is compared, so the order of the keys and even doubled ampersands are
// fixed here. Moving one key in the builder breaks several rows at once.
TEST(LinkParams, BuildLinkParamsFromTheDialogsValues) {
  struct Case {
    const char* name;
    LinkDialogValues values;
    std::string oldParams;
    std::string expected;
    int linkType;
  };
  // Already escaped and closed by ampersands on both sides. The builder pastes it in unchanged
  // after the target, which is why the popup rows expect two ampersands before linktype.
  const std::string pop = "&POPPARAMS=width%3D300%2C&";
  const Case cases[] = {
      {"www gets http", {.url = "www.a.de"}, "", "http://www%2Ea%2Ede&target=\"\"&linktype=0&urltitle=&urlid=&", 0},
      {"internal page by id",
       {.url = "../en/prices.html", .targetIndex = 4, .linkTypeIndex = 1, .linkedPageId = 7},
       "",
       "%2E%2E%2Fen%2Fprices%2Ehtml&target=\"_self\"&linktype=1&linkid=7&urltitle=&urlid=&",
       1},
      {"an internal choice of an http address is a url",
       {.url = "http://x.org", .linkTypeIndex = 1},
       "",
       "http%3A%2F%2Fx%2Eorg&target=\"\"&linktype=0&urltitle=&urlid=&",
       0},
      {"popup",
       {.url = "a.html", .targetIndex = 3, .popupParams = pop},
       "",
       "a%2Ehtml&target=\"_pop\"" + pop + "&linktype=0&urltitle=&urlid=&",
       0},
      {"slide container of its own",
       {.url = "p.jpg", .targetIndex = 5, .popupParams = pop},
       "&linkid=3&ID=12&",
       "p%2Ejpg&&SLIDESHOW=TRUE&ID=12&target=\"_pop\"" + pop + "&linktype=0&urltitle=&urlid=&",
       0},
      {"lightbox keeps its library",
       {.url = "p.jpg", .targetIndex = 5, .popupParams = pop},
       "&CUSTOMLIB=lightbox&",
       "p%2Ejpg&target=\"_pop\"" + pop + "&linktype=0&urltitle=&urlid=&",
       0},
      {"typed frame name, title, id and old html",
       {.url = "b.html", .targetIndex = 7, .targetText = " main ", .title = "a b", .id = "x"},
       "&HTML=%3Cb%3E&",
       "b%2Ehtml&target=\"main\"&linktype=0&urltitle=a%20b&urlid=x&&HTML=%3Cb%3E&",
       0},
      {"a css button keeps its keys",
       {.url = "c.html", .targetIndex = 2},
       "x&btn_type=css&bg=red&",
       "c%2Ehtml&target=\"_blank\"&linktype=0&urltitle=&urlid=&&btn_type=css&bg=red&",
       0},
  };
  for (const Case& c : cases) {
    const BuiltLinkParams built = BuildLinkParams(c.values, c.oldParams);
    EXPECT_EQ(built.params, c.expected) << c.name;
    // The type is also returned apart from the text, and it must be the type finally used, not the
    // one chosen: the http row chooses 1 and gets 0.
    EXPECT_EQ(built.linkType, c.linkType) << c.name;
  }
}

// Entries 1 and 2 give fixed targets whatever their caption says; entry 3 uses the text itself,
// trimmed, and a blank text gives no target.
TEST(LinkParams, AFormButtonsTargetComboGivesTheTarget) {
  EXPECT_EQ(GetComboLinkTarget(0, " "), "");
  EXPECT_EQ(GetComboLinkTarget(1, "Whole page"), "_top");
  EXPECT_EQ(GetComboLinkTarget(2, "New Window"), "_blank");
  EXPECT_EQ(GetComboLinkTarget(3, " frame1 "), "frame1");
}

TEST(LinkParams, EventsReplaceTheOldOnes) {
  EXPECT_EQ(SetLinkEvents("a&linktype=0&", "onclick=\"x()\""), "a&linktype=0&EVENTS=onclick%3D%22x%28%29%22&");
  // An existing EVENTS value is replaced where it stands, and line breaks are taken out of the new
  // one. With no old entry, as above, it is appended.
  EXPECT_EQ(SetLinkEvents("a&EVENTS=old&linktype=0&", "b\r\nc"), "a&EVENTS=bc&linktype=0&");
  EXPECT_EQ(SetLinkEvents("a&linktype=0&", ""), "a&linktype=0&");
}

}  // namespace
}  // namespace vlm
