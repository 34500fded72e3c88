// What Manage Projects shows of a project: which template screenshot, with
// broken shipped ones replaced, and the addresses its labels open.
#include "site/core/project/manage/project_info_view.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

// Checks the two decisions behind the project view: which template screenshot to show, and which
// address a label opens. The screenshot cases write real files to a sandbox, because
// TemplateScreenshotToShow reads their content and may delete a broken shipped one. The label
// cases are plain text in and out.
TEST(ProjectJobsTest, TemplateScreenshotChosen) {
  // A shipped file of 1500 bytes passes and one of 800 counts as broken, so the limit lies between
  // them. A user's own file is not held to it: the 6 bytes of "GIF89a" are shown.
  const std::string big(1500, 'x');
  const std::string small(800, 'x');
  const struct {
    const char* name;
    std::vector<std::pair<const char*, std::string>> files;  // in webtemplates/t/s/
    const char* shown;                                       // file name, "placeholder" or ""
    // Refers to the first file of the case, so the shipped one must be listed first where its
    // deletion matters. A broken one stays if a usable user's file is shown instead.
    bool shippedKept;
  } cases[] = {
      {"shipped", {{"screenshot.jpg", big}}, "screenshot.jpg", true},
      {"user's own first", {{"screenshot.gif", big}, {"user_screenshot.gif", "GIF89a"}}, "user_screenshot.gif", true},
      {"jpg before gif", {{"screenshot.gif", big}, {"screenshot.jpg", big}}, "screenshot.jpg", true},
      {"broken, deleted", {{"screenshot.jpg", small}}, "placeholder", false},
      {"broken, user's JFIF",
       {{"screenshot.jpeg", small}, {"user_screenshot.jpeg", "\xFF\xD8..jfif"}},
       "user_screenshot.jpeg",
       true},
      {"broken, user's not a JPEG", {{"screenshot.jpg", small}, {"user_screenshot.jpg", "text"}}, "placeholder", false},
      {"none", {{"other.png", big}}, "", true},
  };
  for (const auto& c : cases) {
    // A new sandbox each time, as the call can delete files.
    testing::ProjectSandbox box;
    for (const auto& [file, bytes] : c.files) box.root.Write(std::string("app/webtemplates/t/s/") + file, bytes);
    const std::string folder = box.App() + "webtemplates/t/s/";
    const std::string shown = TemplateScreenshotToShow("t", "s");
    // Turns the table's short form into a full path; an empty text means nothing is shown, which
    // differs from the placeholder.
    const std::string expected = std::string(c.shown) == "placeholder" ? TemplateScreenshotPlaceholder()
                                 : *c.shown == 0                       ? ""
                                                                       : folder + c.shown;
    EXPECT_EQ(shown, expected) << c.name;
    EXPECT_EQ(PathExists(folder + c.files.front().first), c.shippedKept) << c.name;
  }
  testing::ProjectSandbox box;
  // A template or style must be a plain folder name; "..", or a name with a slash, gives the
  // placeholder.
  EXPECT_EQ(TemplateScreenshotToShow("..", "s"), TemplateScreenshotPlaceholder());
  EXPECT_EQ(TemplateScreenshotToShow("t", "a/b"), TemplateScreenshotPlaceholder());
}

TEST(ProjectJobsTest, LabelAddresses) {
  const struct {
    const char *text, *address;
  } cases[] = {{"https://shop.example/", "https://shop.example/"},
               {"shop.example", "http://shop.example"},
               {"localhost:8080/site", "http://localhost:8080/site"},
               {"/home/me/data/Shop/web/index.html", "file:///home/me/data/Shop/web/index.html"},
               {"ftp://files.example/", ""},
               {"javascript://x", ""},
               {"  ", ""}};
  for (const auto& c : cases) EXPECT_EQ(LabelAddress(c.text), c.address) << c.text;
}

}  // namespace
}  // namespace vlm
