// Template buttons with their second state, and titles with layers, cache,
// opacity and reflection.
#include <gtest/gtest.h>

#include "foundation/core/ports/port_slot.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/button_images.h"
#include "imaging/core/text_images/title_images.h"
#include "picture_samples.h"
#include "site/core/ports/build_services.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::TempFolder;

// Draws template buttons and titles from settings text and checks the picture files that come out.
// Button settings arrive through the BuildServices port, which a fixture member fills for the
// length of each test, so a test changes the block first and then makes the button. Titles carry
// their settings in the request itself. Backgrounds are flat colours or absent, so a pixel near a
// corner tells which background was used, and any differing pixel must be text.
constexpr const char* kButtonBlock =
    "BACKIMAGEPATH button.gif\r\nIMAGEHEIGHT 24\r\nDUALSTATEBUTTONS TRUE\r\nDUALSTATEBUTTONSIMAGEPATH "
    "button_over.gif\r\n"
    "FONTNAME DejaVu Sans\r\nFONTSIZE 10\r\nRECTTOP 0\r\nRECTBOTTOM 24\r\n";

// The template's BUTTONIMAGE block as page generation would hand it over.
class TemplateSections final : public BuildServices {
 public:
  // Reads block afresh on every call, so a test may change it after the port has been set. Other
  // section names give an empty string.
  std::string GetTemplateSection(const std::string& name) override { return name == "BUTTONIMAGE" ? block : ""; }
  std::string block = kButtonBlock;
};

class ButtonImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This file keeps IMAGEHEIGHT 24 throughout. Tests that need other settings change the port's
    // text alone, and their results follow that text.
    tpl.Write("site.ini", std::string("[BUTTONIMAGE]\r\n") + kButtonBlock + "[END]\r\n");
    // Blue marks the normal state and red the second one, so a mix-up of the two shows in a single
    // pixel.
    SavePicture(Filled(30, 24, qRgb(0, 0, 200)), tpl / "images/button.gif", PictureFormat::kGif);
    SavePicture(Filled(30, 24, qRgb(200, 0, 0)), tpl / "images/button_over.gif", PictureFormat::kGif);
  }
  ButtonImageRequest Button(const std::string& name) const {
    return {.text = "Home",
            .templateFolder = tpl.path(),
            .outputBase = out / name,
            .blockName = "BUTTONIMAGE",
            .userFolder = user.path()};
  }
  TempFolder tpl, user, out;
  TemplateSections sections;
  // Declared after sections on purpose: members are destroyed in reverse order, so the port is
  // released while the object it refers to still exists.
  ScopedPort<BuildServices> port{setBuildServices, sections};
};

TEST_F(ButtonImageTest, TwoStatesFromTheTemplateBlock) {
  // The maker returns the extension it chose, and the caller adds it to outputBase. The second
  // state goes to the same base with _dual before the extension.
  EXPECT_EQ(MakeTemplateButtonImage(Button("home")), ".gif");
  const Picture home = LoadPicture(out / "home.gif"), dual = LoadPicture(out / "home_dual.gif");
  EXPECT_EQ(home.height(), 24);
  EXPECT_EQ(dual.height(), 24);
  // Setting the alpha bits on the pixel read leaves just the colour to compare. Pixel (1, 1) is
  // close enough to the corner to be clear of the caption.
  EXPECT_EQ(home.pixel(1, 1) | 0xFF000000u, qRgb(0, 0, 200));
  EXPECT_EQ(dual.pixel(1, 1) | 0xFF000000u, qRgb(200, 0, 0)) << "the second state has its own background";

  // The user's picture has the template's file name with user_ in front, and it wins over the
  // template's own.
  SavePicture(Filled(30, 24, qRgb(0, 160, 0)), user / "images/user_button.gif", PictureFormat::kGif);
  MakeTemplateButtonImage(Button("own"));
  EXPECT_EQ(LoadPicture(out / "own.gif").pixel(1, 1) | 0xFF000000u, qRgb(0, 160, 0)) << "the user's picture";
}

TEST_F(ButtonImageTest, UnsafeBackgroundWritesNothing) {
  sections.block = std::string(kButtonBlock) + "";
  // find returns the first match, which is the BACKIMAGEPATH entry, and 10 is the length of
  // button.gif. The second state's path stays as it was.
  sections.block.replace(sections.block.find("button.gif"), 10, "../x.gif");
  // The extension is returned even though no file is written, so it does not tell the caller that
  // a picture exists.
  EXPECT_EQ(MakeTemplateButtonImage(Button("bad")), ".gif");
  EXPECT_FALSE(out.Exists("bad.gif"));
}

TEST_F(ButtonImageTest, ThreeStateTemplateButtonsAreAThirdHigh) {
  testing::ProjectSandbox box;
  box.MakeProject("Site");
  SetProject(std::make_unique<TProject>(box.Project(), "Site"));
  // This flag and the button markup below are read from the open project, so the project must be
  // set before either is assigned.
  Project()->settings->WEBTEMPLATE_ART_V3 = true;
  Project()->settings->BTN_HTML = "<a class=\"button\">";
  sections.block.replace(sections.block.find("IMAGEHEIGHT 24"), 14, "IMAGEHEIGHT 64");
  MakeTemplateButtonImage(Button("three"));
  // Closed before the check, so that an exception while loading the picture cannot leave the
  // project open for later tests.
  FreeProject();
  EXPECT_EQ(LoadPicture(out / "three.gif").height(), 21) << "64 / 3 rounded";
}

// Whether any pixel of the row (or column) differs from the corner's colour.
bool LineHoldsText(const Picture& picture, int index, bool row) {
  // The corner serves as the background colour, so the comparison needs a flat ground and a corner
  // free of text.
  const QRgb ground = picture.pixel(0, 0);
  const int length = row ? picture.width() : picture.height();
  for (int i = 0; i < length; ++i)
    if ((row ? picture.pixel(i, index) : picture.pixel(index, i)) != ground) return true;
  return false;
}

// A template without a button size: the caption fits with room on every
// side, instead of a picture 10 pixels high that cuts its letters off.
TEST_F(ButtonImageTest, WithoutATemplateSizeTheButtonFitsItsCaption) {
  // One block is empty and the other names just a font; neither gives a height, a text rectangle
  // or a background.
  for (const std::string& block : {std::string(), std::string("FONTNAME DejaVu Sans\r\nFONTSIZE 14\r\n")}) {
    SCOPED_TRACE(block);
    sections.block = block;
    ButtonImageRequest request = Button("book");
    request.text = "Book a repair";
    const std::string ext = MakeTemplateButtonImage(request);
    const Picture button = LoadPicture(out / ("book" + ext));
    // Stops here if the button is too low, since the edge checks below mean little on a picture
    // that has no room for a caption.
    ASSERT_GT(button.height(), 16);
    bool drawn = false;
    for (int y = 0; y < button.height(); ++y) drawn = drawn || LineHoldsText(button, y, true);
    EXPECT_TRUE(drawn);
    // The two outermost rows on each side must be plain background; letters that were cut off
    // would reach into them.
    for (int edge : {0, 1, button.height() - 2, button.height() - 1})
      EXPECT_FALSE(LineHoldsText(button, edge, true)) << "row " << edge;
    for (int edge : {0, 1, button.width() - 2, button.width() - 1})
      EXPECT_FALSE(LineHoldsText(button, edge, false)) << "column " << edge;
  }
}

class TitleImageTest : public ::testing::Test {
 protected:
  // The extra lines follow the common settings, so each test adds its own without repeating the
  // rest. FONTCOLOR 255 is pure red, as red sits in the low byte of such a colour number.
  TitleImageRequest Title(const std::string& extra) const {
    const std::string settings =
        "FONTNAME DejaVu Sans\r\nFONTSIZE 20\r\nFONTCOLOR 255\r\nBACKIMAGEPATH title.png\r\nIMAGEWIDTH 200\r\n"
        "IMAGEHEIGHT 60\r\nRECTLEFT 5\r\nRECTTOP 5\r\nRECTRIGHT 195\r\nRECTBOTTOM 40\r\nAUTOWIDTH FALSE\r\n" +
        extra;
    return {.projectFolder = project.path(),
            .templateFolder = tpl.path(),
            .number = 3,
            .outputFile = out / "title.png",
            .settings = settings,
            .workFile = project / "tempimages/work.gif",
            .text = "Site"};
  }
  static int OpaqueRed(const Picture& picture) {
    int count = 0;
    // Requires an exact match, so smoothed letter edges and half-clear pixels are left out and a
    // faded title counts as nearly nothing.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == qRgba(255, 0, 0, 255) ? 1 : 0;
    return count;
  }
  TempFolder project, tpl, out;
};

TEST_F(TitleImageTest, TransparentTitleWithCache) {
  TitleImageRequest request = Title("TEXT_OPACITY 100\r\n");
  // The second text needs settings of its own; sharing the first ones is enough to get a second
  // layer.
  request.settings2 = request.settings;
  request.text2 = "Slogan";
  MakeTitleImage(request);
  const Picture title = LoadPicture(out / "title.png");
  ASSERT_TRUE(title.hasAlpha());
  // No background picture was put into the project or template folder, so the ground stays clear.
  EXPECT_EQ(qAlpha(title.pixel(0, 0)), 0);
  EXPECT_GT(OpaqueRed(title), 20) << "text pixels opaque in FONTCOLOR";
  // The layers are kept in the project under the request's number: 3.png for the first text and
  // 3-2.png for the second.
  EXPECT_TRUE(project.Exists("template_user/images/3.png"));
  EXPECT_TRUE(project.Exists("template_user/images/3-2.png"));
}

TEST_F(TitleImageTest, MissingOpacityStillShowsTheTitleAndReflectionAddsAMirror) {
  MakeTitleImage(Title(""));
  const Picture plain = LoadPicture(out / "title.png");
  EXPECT_GT(OpaqueRed(plain), 20) << "no TEXT_OPACITY line: fully visible";

  // Writes to the same output file as before, which is why the plain title had to be loaded first.
  MakeTitleImage(Title("REFLECTION TRUE\r\nREFLECTION_H 50\r\n"));
  const Picture mirrored = LoadPicture(out / "title.png");
  int lowerAlpha = 0, plainLowerAlpha = 0;
  // Row 40 is RECTBOTTOM, where the text area ends, so additional alpha from there down comes from
  // the reflection. The mirrored picture may be higher than the plain one, hence the row check
  // before reading the latter.
  for (int y = 40; y < mirrored.height(); ++y)
    for (int x = 0; x < mirrored.width(); ++x) {
      lowerAlpha += qAlpha(mirrored.pixel(x, y));
      if (y < plain.height()) plainLowerAlpha += qAlpha(plain.pixel(x, y));
    }
  EXPECT_GT(lowerAlpha, plainLowerAlpha) << "the reflection shows below the text";
}

}  // namespace
}  // namespace vlm
