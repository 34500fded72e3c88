// The template pictures the user replaces: the records of the image maps
// with their stored mode, the user versions a save writes for a page, a
// menu and the whole site, and the five presets.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/template_images/editable_images.h"
#include "templates/core/template_images/image_presets.h"

namespace vlm {
namespace {

TEST(EditableImagesModel, RecordsFromTheImageMaps) {
  testing::TempFolder root;
  for (const char* name : {"cti_0.map", "banner.map", "logo.gif"}) root.Write(std::string("images/") + name, "x");
  const std::string edima = "<BANNER><nf>1</nf><caption>color:red;</caption></BANNER><cti_0><ID>1</ID>"
                            "<ENTRIES>cti_0_1.jpg|</ENTRIES></cti_0>";
  const std::vector<TEditableImage> images = BuildEditableImages(root.path() + "images/", edima);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].name, "banner");
  EXPECT_EQ(images[0].mode, 0) << "a block without <ID> is a picture";
  EXPECT_EQ(images[0].captionStyle, "color:red;") << "blocks are found ignoring case";
  EXPECT_EQ(images[1].mode, 1);
  EXPECT_EQ(images[1].entries, "cti_0_1.jpg|");
  EXPECT_EQ(StoredEdimaMode(edima, "logo"), 0);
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
  for (const Case& c : {Case{"a page", "cti_0", 42, false, "cti_0_42", ""},
                        Case{"a menu", "cti_0", 0, false, "cti_0_news", ""},
                        Case{"all menus", "cti_0", 0, true, "cti_0_news", "cti_0"},
                        Case{"the banner", "banner", 0, true, "banner_news", "banner"},
                        Case{"another picture", "logo", 0, true, "logo", "logo"}}) {
    const SaveTargets targets = EditedImageTargets(c.name, c.name, "_news", c.pageId, c.defaultScope, false);
    EXPECT_EQ(targets.base, c.base) << c.what;
    EXPECT_EQ(targets.defaultName, c.defaultName) << c.what;
  }
  EXPECT_EQ(EditedImageTargets("cti_0", "cti_0", "_news", 7, true, true).defaultName, "")
      << "a JPEG page version is not the site's";

  testing::TempFolder root;
  root.Write("images/cti_0_news.usr", "menu");
  root.Write("images/cti_0_7.usr", "page");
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
    presets.SetPosition(5, n, -n);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(LoadBinaryFile(presets.Picture(n)), std::to_string(n + 1)) << n;
  EXPECT_TRUE(presets.Picture(2).ends_with("preset_cti_0_2.png"));
  EXPECT_EQ(presets.Position(1), (std::pair{2, -2}));

  presets.Delete(2);
  EXPECT_EQ(LoadBinaryFile(presets.Picture(2)), "4");
  EXPECT_EQ(presets.Position(2), (std::pair{4, -4}));
  EXPECT_EQ(presets.Picture(5), "");
  EXPECT_EQ(presets.Position(5), std::nullopt);

  const ImagePresets banner(root.path() + "presets/", "banner");
  banner.Add(root.path() + "pic1.jpg");
  EXPECT_TRUE(banner.Picture(5).ends_with("presets/preset5.jpg"));
}

}  // namespace
}  // namespace vlm
