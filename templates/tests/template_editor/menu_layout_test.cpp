// A chosen menu layout: its picture installed (the PNG twin first), the
// menu rules fitted to the picture's band height, and its bands recoloured.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/testing/temp_folder.h"
#include "imaging/core/pictures/picture_file.h"
#include "templates/core/template_editor/menu_colours.h"
#include "templates/core/template_editor/menu_layout.h"

namespace vlm {
namespace {

// Installing returns the path really written, and fitting then adapts offsets in the menu rules to
// the band height of the picture.
TEST(MenuLayout, PictureIsInstalledAndRulesFollowItsBands) {
  testing::TempFolder folder;
  // m1 exists in both formats, m2 as GIF alone, so the two installs below take different routes.
  folder.Write("mm/m1.gif", "gif");
  folder.Write("mm/m1.png", "png");
  folder.Write("mm/m2.gif", "gif2");
  const std::string menus = folder.path() + "mm/";
  // A GIF target was asked for but a PNG path comes back: the extension follows the file
  // installed, so the returned path is the one to use.
  EXPECT_EQ(InstallMenuLayout(menus, "m1.gif", folder.path() + "t/images/mb.gif"), folder.path() + "t/images/mb.png");
  EXPECT_EQ(folder.Read("t/images/mb.png"), "png") << "the PNG twin is installed";
  EXPECT_EQ(InstallMenuLayout(menus, "m2.gif", folder.path() + "t/images/mb.gif"), folder.path() + "t/images/mb.gif");
  EXPECT_EQ(InstallMenuLayout(menus, "../m2.gif", folder.path() + "t/images/mb.gif"), "");

  std::vector<std::string> lines = {"#mmenu {height:20px;", "}", "#mmenu li ul{top:20px;}",
                                    "a.mmenu:hover{background-position: 0 -20px;}",
                                    "a.mmenu#ma{color:red;background-position: 0 -40px;}"};
  // Going from a 20 to a 30 pixel band, the height, the submenu's top and the hover offset become
  // 30, while the active offset goes from -40 to -60 because it points two bands down. The first
  // rule is fitted although it closes on the next line.
  FitMenuRulesToBand(lines, 30, true);
  EXPECT_EQ(lines, (std::vector<std::string>{"#mmenu {height:30px;", "}", "#mmenu li ul{top:30px;}",
                                             "a.mmenu:hover{background-position: 0 -30px;}",
                                             "a.mmenu#ma{color:red;background-position: 0 -60px;}"}));
}

TEST(MenuLayout, RecolouringABandKeepsTheOthersAndWorksFromTheBackup) {
  testing::TempFolder folder;
  QImage bands(4, 30, QImage::Format_RGB32);
  const QRgb colours[3] = {qRgb(200, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 220)};
  // Three bands of ten rows: y / 10 gives colour 0 for rows 0 to 9, 1 for 10 to 19 and 2 for 20 to
  // 29.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 4; ++x) bands.setPixel(x, y, colours[y / 10]);
  const std::string image = folder.path() + "mb.png";
  ASSERT_TRUE(SavePicture(Picture(bands), image, PictureFormat::kPng));
  // Read through the same function as the later results, so the comparisons don't depend on how it
  // picks a band's colour.
  const std::array<TColor, 3> own = ReadMenuBandColours(image);

  const TColor yellow = HtmlToColor("ffff00");
  // An empty entry keeps that band as it is in the backup, which the first recolouring creates.
  ASSERT_TRUE(RecolourMenuImage(image, {std::nullopt, yellow, std::nullopt}));
  EXPECT_EQ(ReadMenuBandColours(image), (std::array<TColor, 3>{own[0], yellow, own[2]}));
  EXPECT_EQ(MenuImageBackupPath(image), folder.path() + "mb.def.png");
  EXPECT_EQ(ReadMenuBandColours(folder.path() + "mb.def.png"), own) << "the backup keeps the template's colours";

  // The middle band was yellow until now and returns to own[1]. Changes do not add up over calls,
  // so every band that should differ has to be passed in the same call.
  ASSERT_TRUE(RecolourMenuImage(image, {yellow, std::nullopt, std::nullopt}));
  EXPECT_EQ(ReadMenuBandColours(image), (std::array<TColor, 3>{yellow, own[1], own[2]}))
      << "every recolouring starts from the backup";
  ASSERT_TRUE(RestoreMenuImage(image));
  EXPECT_EQ(ReadMenuBandColours(image), own);
  EXPECT_FALSE(RestoreMenuImage(folder.path() + "sb.gif")) << "no backup, nothing to put back";
  EXPECT_FALSE(RecolourMenuImage(folder.path() + "missing.gif", {yellow, yellow, yellow}));
}

TEST(MenuLayout, TheShownPictureIsSavedAsPngOrGifOnly) {
  testing::TempFolder folder;
  QImage shown(4, 30, QImage::Format_RGB32);
  shown.fill(qRgb(0, 0, 220));
  // The upper-case extension checks that the format is chosen without regard to case; the bytes
  // are checked to be GIF further down.
  for (const char* name : {"mb.png", "mb.GIF"}) {
    ASSERT_TRUE(SaveShownMenuImage(folder.path() + name, Picture(shown))) << name;
    // The picture is a single colour, so any band would do; 220 is dc in hexadecimal.
    EXPECT_EQ(ReadMenuBandColours(folder.path() + name)[1], HtmlToColor("0000dc")) << name;
  }
  EXPECT_TRUE(SaveShownMenuImage(folder.path() + "mb.png", Picture(shown))) << "unchanged is no failure";
  EXPECT_STREQ(SniffPictureFormat(folder.Read("mb.GIF")), "gif");
  EXPECT_FALSE(SaveShownMenuImage(folder.path() + "mb.jpg", Picture(shown)));
  EXPECT_FALSE(SaveShownMenuImage(folder.path() + "mb.png", Picture())) << "nothing shown, nothing written";
}

}  // namespace
}  // namespace vlm
