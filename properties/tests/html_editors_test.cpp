// The small HTML editors' text work: event attributes split into slots and
// joined again, the image-map skeleton, the mini editor's work page, its
// save post and picture call, and where its pictures go.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/html_editors/editor_page.h"
#include "properties/core/html_editors/editor_picture.h"
#include "properties/core/html_editors/events_text.h"

namespace vlm::props {
namespace {

// Writes the slots as one text, so that a comparison covers their order as well as their content.
std::string EventSlotNames(const EventsSplit& split) {
  std::string names;
  for (const EventSlot& slot : split.eventSlots) names += slot.name + "=" + slot.value + ";";
  return names;
}

// Slots are filled in a fixed order of events and not in the order of the text: onmouseover comes
// before onclick although onclick is written first. What doesn't get a slot stays in "more" as it
// was written.
TEST(EventsText, FirstThreeEventsFillTheSlotsTheRestGoesToMore) {
  struct Row {
    const char* text;
    const char* eventSlots;
    const char* more;
  };
  // The rows cover the edges: names in mixed case are lowered for the slots, an event with an
  // empty value stays in "more", "open" inside a map isn't taken for an event, and &quot; is
  // decoded in a slot's value.
  for (const Row& r : {
           Row{R"x( onclick="go()" onmouseover="a()" onmouseout="b()" onkeyup="c()" )x",
               "onmouseover=a();onmouseout=b();onclick=go();", R"x(onkeyup="c()")x"},
           Row{R"x(onclick="x()" <map name="m"><area shape="rect" coords="0,0,1,1" href="" alt=""></map>)x",
               "onclick=x();", R"x(<map name="m"><area shape="rect" coords="0,0,1,1" href="" alt=""></map>)x"},
           Row{R"x(ONCLICK="x()" OnMouseOver="y()" <MAP name="m"></MAP> title="t")x", "onmouseover=y();onclick=x();",
               R"x(<MAP name="m"></MAP> title="t")x"},
           Row{R"x(onclick="" onfocus="f()")x", "onfocus=f();", R"x(onclick="")x"},
           Row{R"x(<map name="open"><area href="a">)x", "", R"x(<map name="open"><area href="a">)x"},
           Row{R"x(onclick="alert(&quot;hi&quot;)")x", R"x(onclick=alert("hi");)x", ""},
           Row{"", "", ""},
       }) {
    const EventsSplit split = SplitEventsText(r.text);
    EXPECT_EQ(EventSlotNames(split), r.eventSlots) << r.text;
    EXPECT_EQ(split.more, r.more) << r.text;
  }
}

TEST(EventsText, JoinedTextGoesBackIntoTheTag) {
  const std::string stored =
      R"x(onclick="go()" <map name="m"><area shape="rect" coords="0,0,1,1" href="" alt=""></map>)x";
  const EventsSplit split = SplitEventsText(stored);
  // The joined text starts with a space because it is put straight behind other text in a tag.
  // Apart from that space, the stored text comes back unchanged.
  EXPECT_EQ(JoinEventsText(split.eventSlots, split.more),
            R"x( onclick="go()" <map name="m"><area shape="rect" coords="0,0,1,1" href="" alt=""></map>)x");
  // Quotes are escaped again, or the first one inside the value would end the attribute. An event
  // without a value is left out.
  EXPECT_EQ(JoinEventsText({{"onclick", R"x(alert("hi"))x"}, {"onkeyup", ""}}, ""),
            R"x( onclick="alert(&quot;hi&quot;)")x");
  EXPECT_EQ(JoinEventsText({}, ""), "");
  // The first area covers the whole picture, from 0,0 to its width and height.
  EXPECT_EQ(MapSkeleton("photo", 300, 200),
            R"x(<map name="photo"><area shape="rect" coords="0,0,300,200" href="" alt=""></map>)x");
  // A quote in the name must not appear as it is, since it would close the name attribute.
  EXPECT_EQ(MapSkeleton(R"x(a"b)x", 1, 2).find(R"x(a"b)x"), std::string::npos);
}

TEST(EditorPage, PlaceholdersAndPathsOfTheWorkPage) {
  const std::string page =
      R"x(<link href="../x.css"><style>#e{width:%EWIDTH%px;height:%EHEIGHT%px;%BACKGROUND%}</style>)x"
      R"x(<div>%HTML%</div><script>var s="%BACKGROUND%";</script>)x";
  // The user's HTML contains placeholders and a "../" of its own, which have to survive. It must
  // therefore go in after the template's own placeholders and paths are done. The last argument
  // says that the page lies in the root.
  EditorPageFill fill{"<p>%EWIDTH% and %BACKGROUND% stay; \"../a.png\"</p>", "background: #fff;", 286, 290, true};
  // The template's second %BACKGROUND%, inside the script, stays as it is: just the one in the
  // style is filled.
  EXPECT_EQ(FillEditorPage(page, fill),
            R"x(<link href="x.css"><style>#e{width:286px;height:290px;background: #fff;}</style>)x"
            R"x(<div><p>%EWIDTH% and %BACKGROUND% stay; "../a.png"</p></div><script>var s="%BACKGROUND%";</script>)x");
  fill.atRoot = false;
  EXPECT_NE(FillEditorPage(page, fill).find(R"x(href="../x.css")x"), std::string::npos) << "one folder down keeps ../";
  EXPECT_EQ(FillEditorPage("", fill), "") << "no template, an empty page";

  struct Background {
    const char* given;
    bool isUrl;
    const char* up;
    const char* declaration;
  };
  // A full declaration is kept, and a colour gets "background:" around it. A picture's address
  // goes into url(); a bare picture name is looked up in tempimages, with the "up" prefix put
  // before the path.
  for (const Background& b : {Background{"", false, "", ""},
                              Background{"background: url(a.png) repeat;", false, "", "background: url(a.png) repeat;"},
                              Background{"#ff0000", false, "", "background: #ff0000;"},
                              Background{"rgba(0,0,0,0.5)", false, "", "background: rgba(0,0,0,0.5);"},
                              Background{"images/b.png", true, "", "background:url(images/b.png);"},
                              Background{"t.png", false, "../", "background:url(../../tempimages/t.png) no-repeat;"}})
    EXPECT_EQ(EditorBackground(b.given, b.isUrl, b.up), b.declaration) << b.given;

  // The dialog adds room around the box: 500 + 86 = 586 and 250 + 152 = 402. Small boxes are held
  // at 550 × 350.
  EXPECT_EQ(HtmlEditorDialogSize(500, 250).width, 586);
  EXPECT_EQ(HtmlEditorDialogSize(500, 250).height, 402);
  EXPECT_EQ(HtmlEditorDialogSize(100, 100).width, 550);
  EXPECT_EQ(HtmlEditorDialogSize(100, 100).height, 350);
  // The menu editor needs more width, 400 + 172 = 572, with the same least width of 550.
  EXPECT_EQ(MenuHtmlEditorDialogSize(400).width, 572);
  EXPECT_EQ(MenuHtmlEditorDialogSize(200).width, 550);
}

TEST(EditorPage, SavePostAndPictureCall) {
  std::string html;
  // The post is form-encoded: "+" is a space, "%2B" a real plus, and "%C3%A9" the two UTF-8 bytes
  // of "é". An escaped "&" must be decoded after the fields are split.
  EXPECT_TRUE(ReadEditorSavePost("action=save&html=%3Cp%3ECaf%C3%A9+%2B+1%26%3C%2Fp%3E", html));
  EXPECT_EQ(html, "<p>Café + 1&</p>");
  EXPECT_TRUE(ReadEditorSavePost("html=x&action=save", html));
  EXPECT_EQ(html, "x");
  // Both parts are needed: another action isn't a save, and a save without "html" is refused
  // instead of being read as an empty text.
  EXPECT_FALSE(ReadEditorSavePost("action=other&html=x", html));
  EXPECT_FALSE(ReadEditorSavePost("action=save", html));

  // The path goes into a script string, so quotes get a backslash. The "<" of "</script>" becomes
  // \x3C, because an HTML parser ends the script there even inside a string.
  EXPECT_EQ(InsertFileScript("../extimages/a\"b'</script>.png", kEditorPictureStyle),
            R"js(insert_file("../extimages/a\"b\'\x3C/script>.png","margin: 4px 4px 0 0;border-radius:4px;");)js");

  // An unknown width of 0 gives 800. Otherwise the limit is 20 less than the width, so 500 gives
  // 480, and large widths stop at 980.
  EXPECT_EQ(EditorPictureLimit(0), 800);
  EXPECT_EQ(EditorPictureLimit(500), 480);
  EXPECT_EQ(EditorPictureLimit(5000), 980);
  struct Scale {
    const char* ext;
    int width, height;
    bool scaled;
  };
  // The extension's case doesn't matter. For PNG and JPEG one side over 480 is enough, so the 200
  // × 500 picture is scaled for its height; a BMP is left alone even at 4000.
  for (const Scale& s :
       {Scale{".gif", 200, 300, true}, Scale{".GIF", 300, 200, false}, Scale{".png", 500, 100, true},
        Scale{".jpg", 200, 300, false}, Scale{".JPEG", 200, 500, true}, Scale{".bmp", 4000, 4000, false}})
    EXPECT_EQ(EditorPictureNeedsScaling(s.ext, s.width, s.height, 480), s.scaled)
        << s.ext << s.width << "x" << s.height;
}

TEST(EditorPicture, PlacedBesideThePagesScaledToTheLimit) {
  testing::TempFolder project;
  const std::string big = project / "tempimages/big.png";
  const std::string small = project / "tempimages/small.jpg";
  SavePicture(NewPng(600, 300, 128, clBlack), big, PictureFormat::kPng);
  SavePicture(NewBitmap(100, 50), small, PictureFormat::kJpeg);

  // The result is the bare file name. The picture is scaled by 480 / 600 = 0.8, so its height goes
  // from 300 to 240.
  EXPECT_EQ(PlaceEditorPicture(big, project.path(), 480), "big.png");
  Picture placed = LoadPicture(project / "web/extimages/big.png");
  EXPECT_EQ(placed.width(), 480);
  EXPECT_EQ(placed.height(), 240);
  EXPECT_TRUE(placed.hasAlpha()) << "a PNG keeps its transparency";
  // The scaled picture goes to two places, the site's folder and the one under tempimages.
  EXPECT_TRUE(project.Exists("tempimages/extimages/big.png"));

  // A picture within the limit is compared byte by byte, because saving a JPEG again would change
  // it.
  EXPECT_EQ(PlaceEditorPicture(small, project.path(), 480), "small.jpg");
  EXPECT_EQ(LoadBinaryFile(project / "web/extimages/small.jpg"), LoadBinaryFile(small)) << "copied as it is";

  // An absent source gives an empty name, which a caller can tell from a placed picture.
  EXPECT_EQ(PlaceEditorPicture(project / "tempimages/none.png", project.path(), 480), "");
}

}  // namespace
}  // namespace vlm::props
