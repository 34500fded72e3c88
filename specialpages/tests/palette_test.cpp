// The Macros/Fields palette's entries and what each inserts.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/core/lister/data_fields.h"
#include "properties/core/item_properties/image_scale.h"
#include "specialpages/core/palette/palette_insert.h"
#include "specialpages/core/palette/palette_item.h"

namespace vlm {
namespace {

// Flattens a plan into one string that a test can compare: text steps appear as they are, others
// as [kind:text:tag]. A step's size and the plan's refusal and flags do not show up here, so tests
// check those separately.
std::string Texts(const PalettePlan& plan) {
  std::string out;
  for (const PaletteStep& step : plan.steps) {
    const std::string kind = step.kind == PaletteStep::Kind::AudioPlayer    ? "player"
                             : step.kind == PaletteStep::Kind::ButtonPlayer ? "button player"
                                                                            : step.buttonKind;
    out += step.kind == PaletteStep::Kind::Text ? step.text : "[" + kind + ":" + step.text + ":" + step.tag + "]";
  }
  return out;
}

// Returns the first entry with that name, or null. The pointer leads into the given vector, so
// callers keep the list in a local variable; a temporary list would leave it dangling after the
// statement.
const PaletteItem* Named(const std::vector<PaletteItem>& items, const std::string& name) {
  for (const PaletteItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

TEST(FieldsPalette, TheShippedEntriesAndTheDatabaseFieldsOfAPage) {
  // The build defines VLM_PROGRAM_DATA_DIR, and it must end with a separator because dll/ is
  // appended directly.
  const std::string file = std::string(VLM_PROGRAM_DATA_DIR) + "dll/spfields.dat";
  const std::vector<PaletteItem> request = LoadPaletteSection(file, PaletteSectionName(-1, false));
  ASSERT_NE(Named(request, "email"), nullptr);
  EXPECT_EQ(Named(request, "email")->code, 230);
  EXPECT_EQ(Named(request, "send")->defaultCaption, "Send");
  EXPECT_FALSE(LoadPaletteSection(file, PaletteSectionName(0, false)).empty());
  // An unknown section and a file that does not exist both give an empty list, not an error.
  EXPECT_TRUE(LoadPaletteSection(file, "No_Such_Page").empty());
  EXPECT_TRUE(LoadPaletteSection("/no/such/spfields.dat", "Normal_Page").empty());

  const std::vector<PaletteItem> shop = DataFieldPaletteItems(181, DefaultShopFields());
  ASSERT_NE(Named(shop, "price"), nullptr);
  EXPECT_TRUE(Named(shop, "price")->decimals);
  EXPECT_FALSE(Named(shop, "name")->decimals);
  EXPECT_EQ(Named(shop, "image1")->valueType, 17);
  EXPECT_EQ(Named(shop, "download"), nullptr) << "downloads are not listed";
  EXPECT_EQ(Named(shop, "salescount"), nullptr) << "hidden fields are not listed";
  // Page type 144 goes through the same function but filters differently: email is offered,
  // content is not.
  const std::vector<PaletteItem> guestbook = DataFieldPaletteItems(144, DefaultGuestbookFields());
  ASSERT_NE(Named(guestbook, "email"), nullptr);
  EXPECT_EQ(Named(guestbook, "email")->defaultCaption, "email");
  EXPECT_EQ(Named(guestbook, "content"), nullptr) << "only the visitor's input fields";
}

TEST(FieldsPalette, EachEntryInsertsItsText) {
  // An entry is one line split at the | signs, starting with its code, its label and its field
  // name.
  PaletteItem price = ParsePaletteItem("1|Price|price||TRUE|000000||Price|1|1|");
  PaletteOptions shop{.pageType = 181, .caption = "Price", .decimalsPanel = true, .decimals = 2};
  // The decimals parameter needs both the entry's TRUE and the panel's setting; the name entry
  // below is FALSE and gets none. The blank at the end keeps the next insertion apart.
  EXPECT_EQ(Texts(PlanPaletteInsert(price, shop)), "%price&decimals=2% ");
  PaletteItem name = ParsePaletteItem("1|Name|name||FALSE|000000||Name|1|1|");
  EXPECT_EQ(Texts(PlanPaletteInsert(name, {.pageType = 190, .caption = "Name"})), "%name% ")
      << "lister pages show no caption";
  // On page type 144 the caption does go in, set off from the macro by three blanks.
  PaletteItem email = ParsePaletteItem("1|email|email||false|000000||email|1|1|");
  EXPECT_EQ(Texts(PlanPaletteInsert(email, {.pageType = 144, .caption = "email"})), "email   %email% ");

  PaletteItem counter = ParsePaletteItem("0|Visit Counter|%COUNTER%||||||Page macro||");
  // Counter mode 2 rewrites the entry's %COUNTER% to its hidden form, and useCounter tells the
  // caller that the page now has a counter.
  const PalettePlan hidden = PlanPaletteInsert(counter, {.counterMode = 2});
  EXPECT_EQ(Texts(hidden), "%COUNTER(HIDDEN)%");
  EXPECT_TRUE(hidden.useCounter);

  PaletteItem section = ParsePaletteItem("204|Section|section||||||||");
  // A section takes its name from the caption. Without one the plan carries a refusal message, and
  // with news the name becomes part of the tag.
  EXPECT_EQ(PlanPaletteInsert(section, {}).refusal, "Name for section is not defined!");
  EXPECT_TRUE(Contains(Texts(PlanPaletteInsert(section, {.caption = "news"})), "<SECTION_news>\r\n"));
}

TEST(FieldsPalette, AudioFieldsGoInWithTheChosenPlayer) {
  const PaletteItem mp3 = ParsePaletteItem("1|Mp3|mp3||FALSE|000000||Mp3|1|34|");
  const PaletteItem player = ParsePaletteItem("168|Player|x||||||||");
  struct Row {
    // A reference, so mp3 and player must outlive the rows.
    const PaletteItem& item;
    bool addPlayer;
    const char* player;
    const char* inserted;
  };
  // The data field goes in as a bare macro unless addPlayer is set, while the player entry becomes
  // a player even without it. The player's name then decides the form: both Advanced names give a
  // player step, html5_button a button player step, and html5AudioVideo plain macro text with the
  // size 640,480. With the field the macro names mp3 as its source; the player entry uses
  // %listenurl2%, %listenurl% or no source at all.
  const Row rows[] = {
      {mp3, false, "Advanced", "%mp3% "},
      {mp3, true, "Advanced", "[player:Advanced:%FLASH(%mp3%)%] "},
      {mp3, true, "Advanced MP3", "[player:Advanced MP3:%FLASH(%mp3%)%] "},
      {mp3, true, "html5_button", "[button player::%mp3%] "},
      {mp3, true, "html5AudioVideo", "%html5player[%mp3%,640,480]% "},
      {player, false, "Advanced", "[player:Advanced:%listenurl2%]"},
      {player, false, "html5_button", "[button player::%listenurl%]"},
      {player, false, "html5AudioVideo", "%html5player[640,480]%"},
  };
  for (const Row& row : rows) {
    const PalettePlan plan = PlanPaletteInsert(
        row.item, {.pageType = 190, .playerPanel = true, .addPlayer = row.addPlayer, .player = row.player});
    EXPECT_FALSE(plan.notBuilt);
    EXPECT_EQ(Texts(plan), row.inserted) << row.item.code << " " << row.player;
  }
}

TEST(FieldsPalette, PictureFieldsGoInAsScaledPictures) {
  // The method decides where the size goes: 1 fills only the first number (200,0), 2 and 3 fill
  // both (80,80 and 120,120), and 0 leaves both at zero even though a size of 50 is given. A size
  // that is no number, such as big, counts as 0. The click codes 0 to 3 stand for tooltip,
  // multibox, url and xzoom, and an unknown code like 9 leaves its slot empty.
  const struct {
    ScaleMacroRequest request;
    const char* macro;
  } cases[] = {
      {{.name = "photo", .method = 1, .sizeText = "200", .onClick = 2}, "%SCALE[%photo%,200,0,url,]%"},
      {{.name = "image1", .method = 1, .sizeText = "200", .onClick = 1, .link = "gal"},
       "%SCALE[%image1%,200,0,multibox,gal]%"},
      {{.name = "pic", .method = 0, .sizeText = "50", .onClick = 0, .floatMode = "left"},
       "%SCALE[%pic%,0,0,tooltip,,left]%"},
      {{.name = "pic", .method = 3, .sizeText = "120", .onClick = 9, .floatMode = "none", .id = "main"},
       "%SCALE[%pic%,120,120,,,,main]%"},
      {{.pageType = 139, .name = "pic", .method = 2, .sizeText = "80", .onClick = 3}, "%SCALE[%pic%,80,80,xzoom]%"},
      {{.name = "pic", .method = 2, .sizeText = "big", .onClick = 3}, "%SCALE[%pic%,0,0,xzoom]%"},
  };
  // The slots after the click mode are link, float and id, and they count by position. An id
  // therefore needs empty slots before it, as in 120,120,,,,main, where the float mode none also
  // leaves its slot empty.
  for (const auto& c : cases) EXPECT_EQ(BuildScaleMacro(c.request).macro, c.macro);
  // Each option ends with a line break, the last one included.
  EXPECT_EQ(GetImageScaleOptions(138), "Use Original Image\r\nAll Images Same Size\r\n");

  // A shop's picture field: the scale placeholder of the size asked for, its macro in the tag.
  const std::vector<PaletteItem> shop = DataFieldPaletteItems(181, DefaultShopFields());
  ASSERT_NE(Named(shop, "image1"), nullptr);
  const PalettePlan plan = PlanPaletteInsert(*Named(shop, "image1"), {.pageType = 181,
                                                                      .caption = "Image1",
                                                                      .imagePanel = true,
                                                                      .scaleMethod = 1,
                                                                      .scaleOnClick = 1,
                                                                      .scaleSize = "150"});
  EXPECT_FALSE(plan.notBuilt);
  // Fatal on a wrong count, because the lines below index into the steps.
  ASSERT_EQ(plan.steps.size(), 2u);
  EXPECT_EQ(plan.steps[0].text, "imagescale.gif");
  EXPECT_EQ(plan.steps[0].size, 150);
  // The macro sits percent-encoded inside the data parameter, which keeps its own percent signs
  // and commas apart from the tag's. Decoded it reads %SCALE[%image1%,150,0,multibox,]%, the same
  // form that BuildScaleMacro gives for method 1.
  EXPECT_EQ(plan.steps[0].tag,
            "%image1&type=IMAGESCALE&ImageName=imagescale.gif&data=<SCALE>"
            "%25SCALE%5B%25image1%25%2C150%2C0%2Cmultibox%2C%5D%25</SCALE>&%");
  EXPECT_EQ(plan.steps[1].text, " ");
}

TEST(FieldsPalette, FormFieldsBecomeFieldButtonsWithTheirParameters) {
  PaletteItem email = ParsePaletteItem("230|E-mail Field|email||||||||");
  // The entry's own name email does not count as the field's name; without fieldName the insertion
  // is refused.
  EXPECT_EQ(PlanPaletteInsert(email, {.pageType = -1}).refusal, "Name for field is not defined!");
  // Required comes from the options, while isemail follows from the entry, since no option asks
  // for it.
  EXPECT_EQ(Texts(PlanPaletteInsert(email, {.pageType = 18, .fieldName = "email", .required = true})),
            "[FIELDBUTTON#EDIT:email:%email&type=EDIT&Name=email&Value=&Required=TRUE&isemail=true&width=180]");
  PaletteItem send = ParsePaletteItem("238|Submit|send||||||Send||");
  EXPECT_EQ(Texts(PlanPaletteInsert(send, {.pageType = -1, .caption = "Send", .fieldName = "send"})),
            "[FIELDBUTTON#FORMBUTTON:Send:%send&type=FORMBUTTON&Name=send&Value=&buttontype=submit&caption=Send]");

  PaletteItem date = ParsePaletteItem("244|Date|date||||||||");
  // Two lines of default value give three steps. The first is named when_month, after the field
  // and the part, and the last is a dropdown with the plain name when.
  const PalettePlan dates =
      PlanPaletteInsert(date, {.pageType = -1, .fieldName = "when", .defaultValue = "month(1-12)\r\nyear(1900-2020)"});
  ASSERT_EQ(dates.steps.size(), 3u);
  EXPECT_TRUE(dates.steps[0].tag.starts_with("%when_month&type=DATE&Name=when")) << dates.steps[0].tag;
  EXPECT_TRUE(Contains(dates.steps[0].tag, "&Default=1%7C1%3B2%7C2%3B")) << dates.steps[0].tag;
  EXPECT_EQ(dates.steps[2].text, "when");
  EXPECT_EQ(dates.steps[2].buttonKind, "FIELDBUTTON#DROPDOWN");
}

TEST(FieldsPalette, DateValueLists) {
  // Each text is a part name with a range in brackets, and a range becomes label|value pairs.
  // Labels keep their spelling while values are plain numbers, so 00 becomes 00|0 and January
  // becomes January|1. A single value such as year(2001) stands alone without a pair, and an empty
  // text gives an empty list.
  const struct {
    const char *text, *part;
    int from, to;
    const char* values;
  } cases[] = {
      {"month(1-12)", "month", 1, 12, "1|1;2|2;3|3;4|4;5|5;6|6;7|7;8|8;9|9;10|10;11|11;12|12;"},
      {"minute(00-02)", "minute", 0, 59, "00|0;01|1;02|2;"},
      {"month(January-December)", "month", 1, 12,
       "January|1;February|2;March|3;April|4;May|5;June|6;July|7;August|8;September|9;October|10;November|11;"
       "December|12;"},
      {"", "second", 0, 59, ""},
      {"year(2001)", "year", 1900, 2004, "2001"},
  };
  for (const auto& c : cases) {
    std::string expected;
    // Encodes the readable list the way the result has it: | becomes %7C and whatever is neither
    // letter, digit nor | becomes %3B. New cases may therefore use no other signs than ; and |.
    for (char ch : std::string(c.values))
      expected += (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ? std::string(1, ch)
                  : ch == '|'                                                                      ? std::string("%7C")
                                                                                                   : std::string("%3B");
    // The year's box is 60 wide because it holds four digits, and the other parts get 40.
    EXPECT_EQ(BuildDateValueList(c.text, c.part, c.from, c.to),
              "&Default=" + expected + "&defaultval=&width=" + (std::string(c.part) == "year" ? "60" : "40"))
        << c.text;
  }
}

}  // namespace
}  // namespace vlm
