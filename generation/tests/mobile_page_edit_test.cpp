// The mobile page editor's rules: the detection marker its list writes, the
// colour behind its editor, and the mobile page its Ok writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/core/document.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "generation/core/mobile/mobile_page_edit.h"
#include "generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Supplies the built site and its page table to the tests that need them; the marker choice is a
// plain function of its arguments and is tested without it.
class MobilePageEdit : public testing::GenerationSite {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that nothing it prepares can undo the switch set on the next
    // line.
    GenerationSite::SetUp();
    Settings().MOBILE_V20 = true;
  }
  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST(MobileDetectionChoice, TheChosenMarkerReplacesBoth) {
  // Item 0 leaves no marker, 1 the iphone one and 2 the mobile one. In the last row the leading
  // mobile marker goes and the iphone marker stands once at the end; the third row shows that
  // choosing the marker already present does not double it.
  const struct {
    const char* scripts;
    int item;
    const char* expected;
  } cases[] = {
      {"", 2, "<!--mobile_detection-->"},
      {"a<!--iphone_detection-->b", 0, "ab"},
      {"x<!--mobile_detection-->", 2, "x<!--mobile_detection-->"},
      {"<!--mobile_detection--><script></script><!--iphone_detection-->", 1,
       "<script></script><!--iphone_detection-->"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptsWithMobileDetection(c.scripts, c.item), c.expected) << c.scripts;
}

TEST_F(MobilePageEdit, TheEditorTakesTheContentBackgroundElseTheSchemesPage) {
  // The scheme stores its colours as bare hex digits between bars, so the value set here has no
  // hash sign while the expected colour has one.
  Settings().MOBILE_COLORS = SetField(Settings().MOBILE_COLORS, 7, "102030");
  Dataset& plain = EditPage(25, {{"W_MOBILECSS", Value(std::string())}});
  EXPECT_EQ(GetMobileEditorColor(Settings(), plain), HtmlToColor("#102030"));
  // Both edits are made to page 25, so the fallback is checked before this one gives the page a
  // content background, which then wins over the scheme's 102030.
  Dataset& own = EditPage(25, {{"W_MOBILECSS", Value(std::string("<css>#i_content{background:#A0B0C0;}</css>"))}});
  EXPECT_EQ(GetMobileEditorColor(Settings(), own), HtmlToColor("#A0B0C0"));
}

TEST_F(MobilePageEdit, OkWritesThePageAndItsCopyInsideTheSite) {
  Dataset& page = EditPage(25, {});
  const richdoc::Document document;
  const MobilePageWrite written = WriteEditedMobilePage(Settings(), page, document);
  ASSERT_TRUE(written.ok) << written.message;
  EXPECT_EQ(written.file, project + "web/documents/i_my_page.html");
  EXPECT_TRUE(Holds(LoadTextFile(written.file), "</html>"));
  EXPECT_TRUE(std::filesystem::exists(project + "tempmobile/documents/i_my_page.html"));

  // This column supplies the folder part of the page's file name. The rejected value falls back to
  // documents/, so the second write has the same target as the first.
  Dataset& escaping = EditPage(25, {{"W_MENUIMAGE", Value(std::string("../outside/"))}});
  const MobilePageWrite confined = WriteEditedMobilePage(Settings(), escaping, document);
  EXPECT_EQ(confined.file, project + "web/documents/i_my_page.html") << "a folder that climbs out is not taken";
  // Seen from web/ or tempmobile/, the value ../outside/ leads to outside/ in the project folder,
  // where an unconfined write would land. The next check covers a value that merely lost its
  // leading climb.
  EXPECT_FALSE(std::filesystem::exists(project + "outside"));
  EXPECT_FALSE(std::filesystem::exists(project + "tempmobile/outside"));
}

}  // namespace
}  // namespace vlm
