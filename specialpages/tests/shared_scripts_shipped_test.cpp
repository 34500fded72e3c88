// Every shared script the build copies into a site ships in the program's
// shared folder: a missing one leaves a hole in the built site (a shop whose
// providers cannot be paid, pages whose library is gone) that no build
// error shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "specialpages/core/admin/site_library.h"
#include "specialpages/core/lister/lister_script.h"

namespace vlm {
namespace {

TEST(SharedScripts, EveryScriptTheBuildCopiesShips) {
  const struct {
    const char* list;
    std::vector<std::string> names;
  } lists[] = {
      {"shop payment modules", ShopModuleScripts()},
      {"site library", SiteLibraryScripts()},
  };
  for (const auto& [list, names] : lists) {
    EXPECT_FALSE(names.empty()) << list;
    for (const std::string& name : names)
      EXPECT_TRUE(
          std::filesystem::is_regular_file(std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/" + name))
          << list << ": " << name << " does not ship";
  }
}

}  // namespace
}  // namespace vlm
