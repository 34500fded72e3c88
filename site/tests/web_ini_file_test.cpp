/*
 * Loads a minimal web.ini, saves it and compares the result with a stored golden file byte for
 * byte.
 */
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_replace.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::FixturePath;
using testing::ReadFileBytes;
using testing::SettingsSandbox;

TEST(WebIniFileTest, MinimalFileSavesToTheGoldenFile) {
  SettingsSandbox box;
  box.WriteWebIni(ReadFileBytes(FixturePath(VLM_FIXTURES_DIR, "web_ini_minimal.ini")));
  box.Open()->SaveSettings();
  std::string golden = ReadFileBytes(FixturePath(VLM_FIXTURES_DIR, "web_ini_minimal.golden"));
  // The sandbox path is known only at run time, so the golden file holds a marker for it.
  EXPECT_EQ(box.ReadWebIni(), ReplaceAll(golden, "@APP@/", box.App()));
  EXPECT_TRUE(box.messages.messages.empty());
}

}  // namespace
}  // namespace vlm
