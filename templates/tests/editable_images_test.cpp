// The template pictures the user replaces: the records of the image maps
// with their stored mode, the user versions a save writes for a page, a
// menu and the whole site, the five presets, and a picture turned into a
// slideshow: its slide list, its XML and the template frame's rewrite.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/template_images/editable_images.h"
#include "templates/core/template_images/image_presets.h"
#include "templates/core/template_images/template_slides.h"
#include "templates/core/template_images/template_slideshow_frame.h"

namespace vlm {
namespace {

// Runs the picture functions on small temporary folders and compares the strings, records and
// files they produce. File names carry much of the meaning: a .map marks a replaceable picture and
// a .usr is a user's version of it. Slides travel as a text of lines with fields split by bars;
// that text becomes XML, or a record's entries, which go into the project setting and are read
// back, or are written into the template frame. Each test has its own folder, but its steps often
// continue from the previous result, so their order matters.
TEST(EditableImagesModel, RecordsFromTheImageMaps) {
  testing::TempFolder root;
  for (const char* name : {"cti_0.map", "banner.map", "logo.gif"}) root.Write(std::string("images/") + name, "x");
  const std::string edima =
      "<BANNER><nf>1</nf><caption>color:red;</caption></BANNER><cti_0><ID>1</ID>"
      "<ENTRIES>cti_0_1.jpg|</ENTRIES></cti_0>";
  // Only the .map files give records, so logo.gif adds none. They come out sorted by name: banner
  // is first although cti_0 was written first.
  const std::vector<TEditableImage> images = BuildEditableImages(root.path() + "images/", edima);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].name, "banner");
  EXPECT_EQ(images[0].mode, 0) << "a block without <ID> is a picture";
  EXPECT_EQ(images[0].captionStyle, "color:red;") << "blocks are found ignoring case";
  EXPECT_EQ(images[1].mode, 1);
  EXPECT_EQ(images[1].entries, "cti_0_1.jpg|");
  EXPECT_EQ(StoredEdimaMode(edima, "logo"), 0);
  // A picture file that exists decides the format, so logo is .gif despite the .jpg passed in. The
  // other two have only a .map: cti_0 gives .jpg whatever is passed, and banner takes the format
  // passed in.
  EXPECT_EQ(EditablePictureFormat(root.path() + "images/", "logo", ".jpg"), ".gif");
  EXPECT_EQ(EditablePictureFormat(root.path() + "images/", "cti_0", ".gif"), ".jpg");
  EXPECT_EQ(EditablePictureFormat(root.path() + "images/", "banner", ".gif"), ".gif");
}

TEST(EditableImagesModel, SaveTargetsForPageMenuAndSite) {
  struct Case {
    const char* what;
    std::string name;
    int pageId;
    bool defaultScope;
    const char* base;
    const char* defaultName;
  };
  for (const Case& c :
       {Case{"a page", "cti_0", 42, false, "cti_0_42", ""}, Case{"a menu", "cti_0", 0, false, "cti_0_news", ""},
        Case{"all menus", "cti_0", 0, true, "cti_0_news", "cti_0"},
        Case{"the banner", "banner", 0, true, "banner_news", "banner"},
        Case{"another picture", "logo", 0, true, "logo", "logo"}}) {
    // A page id other than 0 gives the base its number, as in cti_0_42; with 0 the menu suffix is
    // used, as in cti_0_news. The default scope adds the plain name as a second target. A picture
    // such as logo has no menu version, so both targets are its own name.
    const SaveTargets targets = EditedImageTargets(c.name, c.name, "_news", c.pageId, c.defaultScope, false);
    EXPECT_EQ(targets.base, c.base) << c.what;
    EXPECT_EQ(targets.defaultName, c.defaultName) << c.what;
  }
  EXPECT_EQ(EditedImageTargets("cti_0", "cti_0", "_news", 7, true, true).defaultName, "")
      << "a JPEG page version is not the site's";

  testing::TempFolder root;
  root.Write("images/cti_0_news.usr", "menu");
  root.Write("images/cti_0_7.usr", "page");
  // The menu version is looked up first, so it wins although page 7 has its own file. Without a
  // file for _home the page version is taken, and without either the plain name.
  EXPECT_EQ(EditTargetName("cti_0", root.path() + "images/", "_news", 7), "cti_0_news");
  EXPECT_EQ(EditTargetName("cti_0", root.path() + "images/", "_home", 7), "cti_0_7");
  EXPECT_EQ(EditTargetName("cti_0", root.path() + "images/", "_home", 8), "cti_0");
}

TEST(EditableImagesModel, SixthPresetPushesOutTheOldestAndDeletingClosesTheGap) {
  testing::TempFolder root;
  const ImagePresets presets(root.path() + "presets/", "cti_0");
  for (int n = 1; n <= 6; ++n) {
    const std::string picture = root.Write("pic" + std::to_string(n) + (n == 3 ? ".png" : ".jpg"), std::to_string(n));
    presets.Add(picture);
    // The newest preset sits in slot 5 even while the others are empty, and each Add moves the
    // older ones down by one. After six rounds picture 1 is gone and slot n holds picture n + 1.
    presets.SetPosition(5, n, -n);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(LoadBinaryFile(presets.Picture(n)), std::to_string(n + 1)) << n;
  // Picture 3 was the .png and has moved to slot 2 with its extension.
  EXPECT_TRUE(presets.Picture(2).ends_with("preset_cti_0_2.png"));
  // Positions move along with their pictures: slot 1 holds picture 2, whose position was set as 2,
  // -2.
  EXPECT_EQ(presets.Position(1), (std::pair{2, -2}));

  presets.Delete(2);
  // Slot 2 held picture 3; picture 4 moves down into it with its position, and slot 5 is left
  // without picture or position.
  EXPECT_EQ(LoadBinaryFile(presets.Picture(2)), "4");
  EXPECT_EQ(presets.Position(2), (std::pair{4, -4}));
  EXPECT_EQ(presets.Picture(5), "");
  EXPECT_EQ(presets.Position(5), std::nullopt);

  const ImagePresets banner(root.path() + "presets/", "banner");
  banner.Add(root.path() + "pic1.jpg");
  // Banner presets carry no picture name, just preset and the slot number, so they share the
  // folder without clashing with those of cti_0.
  EXPECT_TRUE(banner.Picture(5).ends_with("presets/preset5.jpg"));
}

TEST(EditableImagesModel, SlideListEditing) {
  testing::TempFolder root;
  // The files are written in reverse order, yet the list is sorted and names them with the given
  // extension instead of .usr.
  root.Write("images/cti_0_2.usr", "b");
  root.Write("images/cti_0_1.usr", "a");
  std::string slides = DefaultSlideList(root.path() + "images/", "cti_0", ".jpg");
  EXPECT_EQ(slides, "cti_0_1.jpg|||\r\ncti_0_2.jpg|||\r\n");
  EXPECT_EQ(DefaultSlideList(root.path() + "images/", "banner", ".gif"), "banner.gif|||\r\n")
      << "without slides of its own the picture is the one slide";

  // The last number is 2, so the new line is for cti_0_3.jpg. Numbering from the last number
  // rather than from the line count avoids reusing a name after a slide in the middle was removed.
  slides = AddSlideLine(slides, "cti_0", LastSlideNumber(slides, "cti_0") + 1, ".jpg");
  EXPECT_EQ(SlideEntries(slides), "cti_0_1.jpg|cti_0_2.jpg|cti_0_3.jpg|");
  EXPECT_EQ(LastSlideNumber(slides, "cti_0"), 3);
  EXPECT_EQ(SlideNumberPart(SlideLines(slides)[2], "cti_0"), "_3");
  // Lines count from 0 but fields from 1, so this is the caption of the third slide. The bar, the
  // carriage return and the line feed each become one space, hence the two spaces before "here".
  slides = SetSlideField(slides, 2, 4, "two|lines\r\nhere");
  EXPECT_EQ(SlideLines(slides)[2], "cti_0_3.jpg|||two lines  here||") << "a caption cannot split the list";
  // A target past the end means the last place. The edit functions return a new list and leave
  // slides as it was, so each check here starts from the same three slides.
  EXPECT_EQ(SlideEntries(MoveSlideLine(slides, 0, 9)), "cti_0_2.jpg|cti_0_3.jpg|cti_0_1.jpg|");
  EXPECT_EQ(SlideEntries(MoveSlideLine(slides, 2, 0)), "cti_0_3.jpg|cti_0_1.jpg|cti_0_2.jpg|");
  EXPECT_EQ(SlideEntries(RemoveSlideLine(slides, 1)), "cti_0_1.jpg|cti_0_3.jpg|");
}

TEST(EditableImagesModel, SlideshowXmlEscapesCaptionsAndLinks) {
  // The fields are file, effect, pause, caption and link. The second slide leaves all but the file
  // empty and gets effect 0, pause 6000 and empty texts.
  const std::string slides = "banner_1.jpg|2|4000|a\"<b|http://x.test/?a=1&b=2\r\nbanner_2.JPG|||\r\n";
  const std::string xml = SlideshowXml(slides, false);
  EXPECT_EQ(
      xml,
      "<?xml version=\"1.0\"?><root tpause=\"6000\">"
      "<fi p=\"banner_1.jpg\" tr=\"2\" tpause=\"4000\" title=\"a&quot;&lt;b\" link=\"http://x.test/?a=1&amp;b=2\"/>"
      "<fi p=\"banner_2.JPG\" tr=\"0\" tpause=\"6000\" title=\"\" link=\"\"/></root>");
  // With the second argument true the slide names get .gif, replacing even the upper-case .JPG.
  EXPECT_TRUE(Contains(SlideshowXml(slides, true), "p=\"banner_2.gif\""));
}

TEST(EditableImagesModel, SlideshowSettingsTravelInTheProjectSetting) {
  TEditableImage banner{.name = "banner", .height = 150, .width = 800, .mode = 1, .captionStyle = "color:#fff;"};
  TakeSlideList(banner, "banner_1.jpg|||\r\nbanner_4.jpg|||\r\n");
  const TEditableImage logo{.name = "logo"};
  const std::string edima = BuildEdimaText({banner, logo}, {.effect = 3, .threeD = true, .bullets = "bullets2"});
  EXPECT_FALSE(Contains(edima, "<logo>")) << "a single picture adds nothing";
  testing::TempFolder root;
  // Records are made from .map files, so without this one the banner's block in the setting would
  // give no record.
  root.Write("images/banner.map", "x");
  const std::vector<TEditableImage> read = BuildEditableImages(root.path() + "images/", edima);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].mode, 1);
  EXPECT_EQ(read[0].captionStyle, "color:#fff;");
  EXPECT_EQ(read[0].entries, "banner_1.jpg|banner_4.jpg|");
  // cti_0 has no block in this text; the settings are found in the banner's block.
  const SlideshowSettings settings = StoredSlideshowSettings(edima, "cti_0");
  EXPECT_EQ(settings.effect, 3) << "every block carries the same settings";
  EXPECT_TRUE(settings.threeD);
  EXPECT_EQ(settings.bullets, "bullets2");
  EXPECT_EQ(StoredSlideshowSettings("", "banner").bullets, "none");
}

// The template copy of a frame whose banner container has a background
// picture in its rule.
struct BannerFrame {
  testing::TempFolder root;
  const std::string frame =
      "<body><div id=\"banner\"><a href=\"%homepage%\"><img src=%IMAGE:BANNER% alt=\"\"></a></div>"
      "<img src=\"../images/cti_0.jpg\" alt=\"\"></body>";
  // The background sits beside another property, and a second rule follows, so the tests can tell
  // that only the picture is taken out.
  const std::string css = "#banner{float:left;background:url(../images/banner.jpg) no-repeat;}\r\n#nav{color:red;}\r\n";
  BannerFrame() {
    root.Write("noframes.def", frame);
    root.Write("noframes.html", frame);
    root.Write("styles.css", css);
  }
  std::string Frame() const { return LoadTextFile(root.path() + "noframes.html"); }
  std::string Css() const { return LoadTextFile(root.path() + "styles.css"); }
};

SlideshowFrameInput BannerSlideshow(bool threeD, const std::string& bullets) {
  SlideshowFrameInput in;
  in.image = {.name = "banner", .height = 150, .width = 800, .mode = 1, .captionStyle = kDefaultCaptionStyle};
  // The first caption holds characters that need escaping in HTML; the second slide has a script
  // address as its link, for which the frame gets # instead.
  TakeSlideList(in.image, "banner_1.jpg|0|6000|a\"<b|\r\nbanner_2.jpg|0|6000||javascript:alert(1)\r\n");
  in.settings = {.effect = 0, .threeD = threeD, .bullets = bullets};
  in.effectName = "fade";
  // %OPTIONS% is filled in by the rewrite: with a pause of 6000 it becomes ,interval:6000. The
  // plain slideshow uses effectName instead.
  in.sliceboxScript = "<script>$(\".sb-slider\").slicebox({autoplay:true%OPTIONS%});</script>";
  return in;
}

TEST(EditableImagesModel, BannerSwitchedToASlideshowAndBack) {
  BannerFrame copy;
  const std::string tpl = copy.root.path();
  // The last argument follows the mode the picture had before the call: 0 for this first switch, 1
  // once the slideshow stands in the frame. The result tells whether anything was rewritten.
  ASSERT_TRUE(RewriteSlideshowFrame(tpl, BannerSlideshow(false, "none"), 0));
  const std::string frame = copy.Frame();
  // Cuts out the part between the markers, so that the checks on block cannot be met by text
  // elsewhere in the frame.
  const std::string block = ExtractBetweenWithMarkersCS(frame, "<!--banner-->", "<!--/banner-->", true);
  ASSERT_FALSE(block.empty()) << frame;
  EXPECT_TRUE(Contains(frame, "<div id=\"banner\"><!--banner--><div id=\"wrapeima_banner\""));
  EXPECT_FALSE(Contains(frame, "%IMAGE:BANNER%"));
  EXPECT_TRUE(Contains(block, "<img src=\"../images/banner_1.jpg\" title=\"a&quot;&lt;b\" alt=\"\">"));
  EXPECT_TRUE(Contains(block, "<a href=\"#\" ><img src=\"../images/banner_2.jpg\"")) << "no script address";
  EXPECT_TRUE(Contains(block, "$(\"#eima_banner\").nivoSlider({effect:\"fade\",pauseTime:6000,directionNav:false,});"));
  EXPECT_FALSE(Contains(block, "controlNav")) << "no bullets, no control navigation";
  EXPECT_TRUE(Contains(frame, "<img src=\"../images/cti_0.jpg\" alt=\"\">")) << "the other picture stays";
  std::string css = copy.Css();
  EXPECT_TRUE(Contains(css, "/*banner_slideshow*/\r\n")) << css;
  EXPECT_TRUE(Contains(css, "#wrapeima_banner .nivo-caption{"));
  EXPECT_TRUE(Contains(css, "#banner{float:left;}")) << "the rule stays without its picture";
  EXPECT_TRUE(Contains(css, "#nav{color:red;}"));
  EXPECT_FALSE(RewriteSlideshowFrame(tpl, BannerSlideshow(false, "none"), 1)) << "a second OK rewrites nothing";

  // The mode stays 1, but other bullets are reason enough to write the frame and the styles again.
  ASSERT_TRUE(RewriteSlideshowFrame(tpl, BannerSlideshow(false, "bullets1"), 1));
  EXPECT_TRUE(Contains(copy.Frame(), "controlNav:true,controlNavThumbsFromRel:true,});"));
  EXPECT_TRUE(Contains(copy.Css(), "#wrapeima_banner .nivo-controlNav a{background: url(../extimages/bullets1.png)"));

  SlideshowFrameInput back = BannerSlideshow(false, "none");
  back.image.mode = 0;
  ASSERT_TRUE(RewriteSlideshowFrame(tpl, back, 1));
  // The marked block is replaced by the original tag, so the frame matches its first text except
  // for the line end added on writing.
  EXPECT_EQ(copy.Frame(), copy.frame + "\r\n") << "the template's tag again";
  css = copy.Css();
  EXPECT_FALSE(Contains(css, "slideshow")) << css;
  // Going back removes the slideshow's styles but does not return the background to the rule.
  EXPECT_TRUE(Contains(css, "#banner{float:left;}"));
  EXPECT_FALSE(RewriteSlideshowFrame(tpl, back, 0));
}

TEST(EditableImagesModel, ThreeDSlideshowOfATitlePicture) {
  BannerFrame copy;
  SlideshowFrameInput in = BannerSlideshow(true, "bullets2");
  in.image.name = "cti_0";
  // Replaces the banner slides that the helper filled in, which would not fit the new name.
  TakeSlideList(in.image, "cti_0_1.jpg|0|6000|Quay <b>|\r\n");
  ASSERT_TRUE(RewriteSlideshowFrame(copy.root.path(), in, 0));
  const std::string frame = copy.Frame();
  // Here the picture is found by its plain address ../images/cti_0.jpg, whereas the banner was
  // found by its %IMAGE:BANNER% tag.
  EXPECT_TRUE(Contains(frame, "<!--cti_0--><div class=\"slideshow3D\" id=\"wrapeima_cti_0\"")) << frame;
  EXPECT_TRUE(Contains(frame, "<img src=\"../images/cti_0_1.jpg\" title=\"Quay &lt;b&gt;\"")) << frame;
  EXPECT_TRUE(Contains(frame, "<div class=\"s_title\">Quay &lt;b&gt;</div>"));
  EXPECT_TRUE(Contains(frame, "slicebox({autoplay:true,interval:6000});"));
  EXPECT_TRUE(Contains(frame, "class=\"nav-dots\""));
  EXPECT_TRUE(Contains(frame, "%IMAGE:BANNER%")) << "the banner stays a picture";
  EXPECT_TRUE(Contains(copy.Css(), "#wrapeima_cti_0 .sb-description{"));
}

}  // namespace
}  // namespace vlm
