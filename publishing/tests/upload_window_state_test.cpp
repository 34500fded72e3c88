// The upload window's states and the addresses of its preview buttons.
#include <gtest/gtest.h>

#include "publishing/core/window/upload_window_state.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// The window's parts are looked up by stage alone, so the test needs no window and no running
// upload.
TEST(UploadWindowStateTest, OnlyCancelActsWhileUploading) {
  const UploadWindowParts& busy = PartsOf(UploadWindowStage::kUploading);
  EXPECT_TRUE(busy.cancelButton);
  // The flags are joined with "or", so a single one left on during an upload fails the check.
  EXPECT_FALSE(busy.closeEnabled || busy.uploadButton || busy.changeAccount || busy.targetArea || busy.applyButton);
  for (auto stage : {UploadWindowStage::kIdle, UploadWindowStage::kListEdited, UploadWindowStage::kFinished}) {
    EXPECT_TRUE(PartsOf(stage).closeEnabled);
    EXPECT_FALSE(PartsOf(stage).cancelButton);
  }
  EXPECT_TRUE(PartsOf(UploadWindowStage::kListEdited).applyButton);
  EXPECT_TRUE(PartsOf(UploadWindowStage::kFinished).previewButton);
  EXPECT_FALSE(PartsOf(UploadWindowStage::kFinished).grid);
}

TEST(UploadWindowStateTest, PreviewOpensTheIndexerOfTheSiteAndIncludedMirrors) {
  SettingsSandbox box;
  box.WriteWebIni("COMPANYURL=example.test\r\nUSESEARCH=TRUE\r\n");
  auto settings = box.Open();
  const std::string mirrors =
      "[MIRRORS]\r\nm1\r\nm2\r\nm3\r\n[END]\r\n"
      "[m1]\r\nFTPINCLUDE=TRUE\r\nSITEURL=http://m1.test\r\n[END]\r\n"
      "[m2]\r\nFTPINCLUDE=FALSE\r\nSITEURL=http://m2.test/\r\n[END]\r\n"
      "[m3]\r\nFTPINCLUDE=TRUE\r\nSITEURL=\r\n[END]\r\n";
  EXPECT_EQ(PreviewAddresses(*settings, mirrors),
            (std::vector<std::string>{"http://example.test/documents/search.php?action=index",
                                      "http://m1.test/documents/search.php?action=index"}));
  // Without the search there is no indexer to run, so only the site's own start address remains
  // and m1 is dropped too.
  settings->USESEARCH = false;
  EXPECT_EQ(PreviewAddresses(*settings, mirrors), std::vector<std::string>{"http://example.test/"});
  // With the search still off, an empty site address leaves nothing to open.
  settings->COMPANYURL.clear();
  EXPECT_TRUE(PreviewAddresses(*settings, mirrors).empty());
}

}  // namespace
}  // namespace vlm
