// Stage two composes a page from the text stage one kept only while the
// page's file in tempdoc/ is still the one stage one wrote.
#include "generation/core/build/stage_one_pages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/core/files/writing/atomic_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(StageOnePages, AKeptPageIsHandedOutOnceAndOnlyWhileItsFileIsTheOneWritten) {
  testing::TempFolder tmp;
  ForgetStageOnePages();
  const std::string page = "<p>page</p>\r\n";
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
    bool handedOut;
  };
  const Case cases[] = {
      {"unchanged", [](const std::string&) {}, true},
      {"written into in place", [](const std::string& path) { testing::WriteIntoFileInPlace(path, 3, "P"); }, false},
      {"replaced", [](const std::string& path) { WriteFileAtomic(path, "<p>other</p>\r\n"); }, false},
  };
  for (const Case& c : cases) {
    const std::string path = tmp / (std::string(c.name) + ".html");
    FileIdentity written;
    WriteFileAtomic(path, page, &written);
    KeepStageOnePage(path, page, written);
    c.change(path);
    const std::optional<FileIdentity> now = IdentityOfFile(path);
    ASSERT_TRUE(now) << c.name;
    const std::optional<std::string> taken = TakeStageOnePage(path, *now);
    EXPECT_EQ(taken.has_value(), c.handedOut) << c.name;
    if (taken) {
      EXPECT_EQ(*taken, page);
    }
    EXPECT_FALSE(TakeStageOnePage(path, *now)) << c.name << ": a page is handed out once";
  }
  // A page kept before the pages were dropped is read from its file.
  const std::string path = tmp / "dropped.html";
  FileIdentity written;
  WriteFileAtomic(path, page, &written);
  KeepStageOnePage(path, page, written);
  ForgetStageOnePages();
  EXPECT_FALSE(TakeStageOnePage(path, written));
}

}  // namespace
}  // namespace vlm
