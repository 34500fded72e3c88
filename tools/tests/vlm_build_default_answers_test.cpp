// vlm-build installs every service the program's build asks of the later
// layers: on the sample with a page of every special kind, no question is
// left to a default, which vlm-build would name.
#include <gtest/gtest.h>

#include <string>

#include "tools/tests/back_end_site.h"
#include "tools/tests/every_special_kind.h"

namespace vlm {
namespace {

TEST(VlmBuildTool, NoQuestionOfASiteWithEverySpecialKindFallsToADefault) {
  // In MySQL the site has the shop and the catalog too.
  testing::BackEndSite site(testing::EverySpecialKind(), "", testing::DatabaseFor(testing::SiteStore::kDatabase));
  ASSERT_EQ(site.Build(), "");
  EXPECT_EQ(site.BuildReport().find("only the default answered"), std::string::npos) << site.BuildReport();
}

}  // namespace
}  // namespace vlm
