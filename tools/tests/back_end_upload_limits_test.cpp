// Uploads larger than a built site takes, over PHP's built-in server: a file
// over the server's largest post (PHP then drops the whole post, its form
// token with it) or over its largest file is answered "too large" with the
// limit, the smaller of the kind's own and the server's, and the form states
// that limit beside its file field; on a photoblog (the administrator's
// photo) and a guestbook (a visitor's picture).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::SiteBrowser;

class BackEndUploadLimits : public ::testing::Test {
 protected:
  static constexpr const char* kPhotoblog = "/en/92_photoblog.php";
  static constexpr const char* kGuestbook = "/en/95_guestbook.php";

  void SetUp() override { ASSERT_EQ(site_.Build(), ""); }
  // A file of Megabytes under Name in the test's folder.
  std::string FileOf(const std::string& name, int megabytes) {
    const std::string path = site_.Scratch() + name;
    std::ofstream file(path, std::ios::binary);
    const std::string block(1024 * 1024, 'x');
    for (int i = 0; i < megabytes; ++i) file << block;
    return path;
  }

  BackEndSite site_{{{.id = 92, .type = 138, .name = "Photos", .text = {"Our bikes."}},
                     {.id = 95, .type = 144, .name = "Guests", .text = {"Tell us."}}},
                    "<ID:95>\r\nENUPLOADFILE=TRUE\r\nREQUIRE_APPROVAL=FALSE\r\n</ID:95>\r\n"};
};

TEST_F(BackEndUploadLimits, ATooLargeFileIsAnsweredWithTheLimit) {
  struct Case {
    const char* name;
    std::vector<std::string> server;  // php.ini settings
    int megabytes;                    // the file's size
    const char* limit;                // as the answer and the form state it
  };
  const Case cases[] = {
      {"over PHP's default largest post", {"post_max_size=8M", "upload_max_filesize=2M"}, 50, "Largest file: 2 MB"},
      {"over PHP's default largest file", {"post_max_size=8M", "upload_max_filesize=2M"}, 3, "Largest file: 2 MB"},
      {"over a picture's own limit", {"post_max_size=100M", "upload_max_filesize=100M"}, 50, "Largest file: 16 MB"},
  };
  const std::string photo = FileOf("big.jpg", 50);
  const std::string small = FileOf("medium.jpg", 3);
  for (const Case& c : cases) {
    site_.Serve(false, 1, c.server);
    const std::string file = c.megabytes == 50 ? photo : small;
    SiteBrowser admin = site_.Administrator();
    const std::string form = admin.Get(kPhotoblog).body;
    EXPECT_TRUE(Contains(form, std::string("<span class=\"upload_note\">") + c.limit + "</span>"))
        << c.name << ": " << form;
    const std::string posted =
        admin
            .PostFiles(std::string(kPhotoblog) + "?action=post",
                       {{"title", "Big"}, {"content", ""}, {"excerpt", ""}, {"csrf", CsrfTokenIn(form)}},
                       {{"photo", file}})
            .body;
    EXPECT_TRUE(Contains(posted, std::string("The file is too large. ") + c.limit)) << c.name << ": " << posted;
    EXPECT_FALSE(Contains(posted, "The form has expired")) << c.name;

    SiteBrowser visitor = site_.Visitor();
    const std::string entry = visitor.Get(kGuestbook).body;
    EXPECT_TRUE(Contains(entry, std::string("<span class=\"upload_note\">") + c.limit + "</span>"))
        << c.name << ": " << entry;
    const std::string answer = visitor
                                   .PostFiles(std::string(kGuestbook) + "?action=post",
                                              {{"name", "Ann"},
                                               {"email", "ann@example.com"},
                                               {"content", "Big picture"},
                                               {"csrf", CsrfTokenIn(entry)}},
                                              {{"picture", file}})
                                   .body;
    EXPECT_TRUE(Contains(answer, std::string("The file is too large. ") + c.limit)) << c.name << ": " << answer;
    EXPECT_FALSE(Contains(visitor.Get(kGuestbook).body, "Big picture")) << c.name << ": no entry without its picture";
  }
}

}  // namespace
}  // namespace vlm
