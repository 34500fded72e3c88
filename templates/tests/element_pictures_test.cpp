// The pictures and texts behind the template element panel: the button
// layouts of the patterns folder, a layout's settings and what applying it
// copies, and the template's and user's background parts.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/elements/element_pictures.h"

namespace vlm {
namespace {

// Sets up small pattern, template and user folders and checks which names, settings and files the
// element functions make of them. For a button layout the settings text is passed along:
// ButtonLayoutSettings merges the layout into the current text, and ApplyButtonLayout copies the
// pictures and returns the text to store. For backgrounds, PrepareElementPictures puts the user's
// parts in place before FindElementParts looks up what to show.
TEST(ElementPanel, ButtonLayoutsAndTheirSettings) {
  testing::TempFolder root;
  const std::string patterns = root.path() + "patterns/";
  // The l_, r_ and _over pictures count as parts of blue, so five files give two layouts. Only
  // blue gets a settings block.
  for (const char* name : {"blue.png", "l_blue.png", "r_blue.png", "blue_over.png", "green.png"})
    root.Write("patterns/" + std::string(name), "picture");
  root.Write("patterns/bflayouts.ini",
             "<blue>\r\nFONTNAME Arial\r\nUSE32 TRUE\r\nANTIAL TRUE\r\nBACKIMAGEPATH blue.png\r\n</blue>\r\n");
  EXPECT_EQ(ButtonLayoutNames(patterns), (std::vector<std::string>{"blue", "green"}));

  // The lower-case key is still matched: its line is replaced where it stands, with the key in
  // capitals.
  const std::string current = "FONTNAME Verdana\r\nbackimagepath old.gif\r\nFONTSIZE 12\r\n";
  EXPECT_EQ(ButtonLayoutSettings(patterns, "green", current),
            "FONTNAME Verdana\r\nBACKIMAGEPATH green.png\r\nFONTSIZE 12\r\n")
      << "without a block only the background changes";
  const std::string blue = ButtonLayoutSettings(patterns, "blue", current);
  EXPECT_NE(blue.find("FONTNAME Arial"), std::string::npos);

  const ElementFolders folders{root.path() + "template/images/", root.path() + "template_user/",
                               root.path() + "template_user/images/"};
  // The element is ph.gif, but the layout's picture is a PNG, so the path becomes ph.png. The
  // middle, left and right pictures are stored as .usr, and the TRUE values of USE32 and ANTIAL
  // come back as FALSE.
  const std::string applied = ApplyButtonLayout(patterns, blue, "ph.gif", folders);
  EXPECT_NE(applied.find("BACKIMAGEPATH ph.png\r\n"), std::string::npos) << applied;
  EXPECT_NE(applied.find("USE32 FALSE"), std::string::npos);
  EXPECT_NE(applied.find("ANTIAL FALSE"), std::string::npos);
  for (const char* part : {"ph.usr", "l_ph.usr", "r_ph.usr"})
    EXPECT_TRUE(root.Exists("template_user/images/" + std::string(part))) << part;
}

TEST(ElementPanel, TemplatePartsAreKeptAndTheUsersShown) {
  testing::TempFolder root;
  const ElementFolders folders{root.path() + "template/images/", root.path() + "template_user/",
                               root.path() + "template_user/images/"};
  root.Write("template/images/ph.gif", "template middle");
  // There is no left part in either folder, so its name stays empty, and the right part exists
  // only in the template.
  root.Write("template/images/r_ph.gif", "template right");
  root.Write("template_user/images/ph.usr", "user middle");

  PrepareElementPictures(folders, "ph.gif");
  EXPECT_EQ(LoadBinaryFile(folders.templateImages + "ph.def"), "template middle") << "the template's own kept";
  EXPECT_EQ(LoadBinaryFile(folders.templateImages + "ph.gif"), "user middle");
  // By now ph.gif holds the user's picture; copying it to ph.def again would lose the template's
  // own.
  PrepareElementPictures(folders, "ph.gif");
  EXPECT_EQ(LoadBinaryFile(folders.templateImages + "ph.def"), "template middle") << "kept once";

  const ElementParts parts = FindElementParts(folders, "ph.gif");
  EXPECT_EQ(parts.left, "");
  EXPECT_EQ(parts.middle, folders.userFolder + "ph.gif") << "the user's part shown from template_user";
  EXPECT_EQ(parts.right, folders.templateImages + "r_ph.gif");
  EXPECT_EQ(FindElementParts(folders, "../ph.gif").middle, "") << "no path outside the folders";
  // The suffix goes before the extension.
  EXPECT_EQ(ElementHoverName("ph.gif", "ph.gif"), "ph_over.gif");
}

}  // namespace
}  // namespace vlm
