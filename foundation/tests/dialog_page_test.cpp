// The HTML page of a browser-drawn dialog, assembled from chrome blocks.
#include <gtest/gtest.h>

#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Each test gets its own temporary program folder, so the chrome file it reads is the one written
// in SetUp.
class DialogPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home.Write("webtemplates/___shared/dialogs_chrome.ini",
               testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "dialog_page/dialogs_chrome.ini")));
    // The first lambda holds `this` and appends to charsetIds. TearDown therefore has to take the
    // lookups out before the fixture is destroyed.
    SetDialogPageLookups({[this](int id) {
                            charsetIds.push_back(id);
                            return std::string("windows-1250");
                          },
                          [] { return std::string("background: #FFEEDD;"); }});
  }
  void TearDown() override { SetDialogPageLookups({}); }

  testing::TempFolder home;
  // Must stay below home: members are built in order, and this one needs home.path().
  testing::ScopedProgramFolder programFolder{home.path()};
  std::vector<int> charsetIds;
};

TEST_F(DialogPageTest, FillsThePageBlockFromItsParts) {
  // The temporary folder differs from run to run, so the fixture holds "{PROGRAM}" where the page
  // shows its path.
  const std::string expected =
      ReplaceAll(testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "dialog_page/expected.html")),
                 "{PROGRAM}", home.path());
  EXPECT_EQ(
      BuildDialogPage(238, "dlg_page", "Box", "Edit", "Name", "<script src=\"a.js\"></script>", "go();", "PREVIEW"),
      expected);
  // The lookup ran exactly once, with the id given to BuildDialogPage.
  EXPECT_EQ(charsetIds, std::vector<int>{238});
  EXPECT_EQ(DialogImagesUrl().substr(0, 8), "file:///");
}

TEST_F(DialogPageTest, MissingPartsReadAsEmpty) {
  EXPECT_EQ(BuildDialogPage(0, "NO_SUCH_PAGE", "x", "", "", "", "", ""), "");
  // The missing NO_EDIT and NO_HTML parts drop out, while the caption still reaches its block.
  EXPECT_EQ(BuildDialogPage(0, "EDIT", "Cap", "NO_EDIT", "e", "", "", "NO_HTML"),
            "\r\n<div class=\"edit\">Cap</div>\r\n");
  SetDialogPageLookups({});
  EXPECT_EQ(BuildDialogPage(0, "PREVIEW", "c", "", "", "", "", ""), "\r\n<p>c </p>\r\n");
}

}  // namespace
}  // namespace vlm
