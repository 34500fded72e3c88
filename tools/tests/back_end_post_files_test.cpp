// Files that come with a post are kept only with their entry: a guestbook
// post that is refused (empty fields, a text too long, an anonymous visitor
// on a page for members) or a blog post that is refused leaves the page's
// upload folder as it was, and deleting an entry in the central
// administration removes its picture, and only its own. On files with and
// without PHP's extensions, and on MySQL. A shop's item keeps its pictures
// the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"

namespace vlm::post_files_test {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kGuests = "/en/90_guestbook.php";
constexpr const char* kMembersGuests = "/en/91_guestbook.php";
constexpr const char* kPhotos = "/en/92_photoblog.php";
constexpr const char* kConsole = "/documents/centraladmin.php";

class BackEndPostFiles : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
  }
  // Browser posts Fields to the guestbook Page with a picture; the answer.
  // The session's token comes from the open guestbook's form, as a visitor
  // whom the members' page shows no form takes it.
  HttpAnswer PostWithPicture(const SiteBrowser& browser, const std::string& page, FormFields fields,
                             const std::string& picture) {
    fields.push_back({"csrf", CsrfTokenIn(browser.Get(kGuests).body)});
    return browser.PostFiles(page + "?action=post", fields, {{"picture", Picture(picture)}});
  }
  std::string Picture(const std::string& name) {
    const std::string path = site_.Scratch() + "up/" + name;
    std::filesystem::create_directories(site_.Scratch() + "up");
    std::filesystem::copy_file(std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png", path,
                               std::filesystem::copy_options::overwrite_existing);
    return path;
  }
  std::vector<std::string> Uploads(int pageId) {
    return testing::FilesBelow(site_.Web("vlm_data/" + std::to_string(pageId) + "_files"));
  }

  BackEndSite site_{{
                        {.id = 90, .type = 144, .name = "Guests", .text = {"Tell us about your ride."}},
                        {.id = 91, .type = 144, .name = "Members", .text = {"Members only."}},
                        {.id = 92, .type = 138, .name = "Photos", .text = {"Our bikes."}},
                    },
                    "<ID:90>\r\nREQUIRE_APPROVAL=FALSE\r\n</"
                    "ID:90>\r\n<ID:91>\r\nREQUIRE_APPROVAL=FALSE\r\nMUST_BE_LOGGED=TRUE\r\n</ID:91>\r\n",
                    testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndPostFiles, RefusedPostsKeepNoFileAndADeletedEntryTakesItsOwn) {
  const std::string tooLong = "Huge " + std::string(100 * 1000, 'x');
  const struct {
    const char* name;
    const char* page;
    FormFields fields;
    const char* message;
  } refused[] = {
      {"empty fields", kGuests, {{"name", ""}, {"email", ""}, {"content", ""}}, "Please check the marked fields."},
      {"a text too long",
       kGuests,
       {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", tooLong}},
       "Your post is too long"},
      {"an anonymous visitor on a page for members",
       kMembersGuests,
       {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", "Let me in"}},
       "Please log in to post."},
  };
  auto visitor = site_.Visitor();
  for (const auto& post : refused) {
    const HttpAnswer answer = PostWithPicture(visitor, post.page, post.fields, "refused.png");
    EXPECT_TRUE(Contains(answer.body, post.message)) << post.name << ": " << answer.body.substr(0, 3000);
  }
  EXPECT_EQ(Uploads(90), std::vector<std::string>{});
  EXPECT_EQ(Uploads(91), std::vector<std::string>{});

  // Taken posts keep their pictures; a member (here the administrator) posts on the members' page.
  auto admin = site_.Administrator();
  for (const char* name : {"Ann", "Bob"})
    EXPECT_TRUE(Contains(
        PostWithPicture(visitor, kGuests,
                        {{"name", name}, {"email", "a@example.com"}, {"content", std::string("Ride of ") + name}},
                        std::string(name) + ".png")
            .body,
        "Thank you for your post."))
        << name;
  PostWithPicture(admin, kMembersGuests, {{"name", "Cy"}, {"email", "cy@example.com"}, {"content", "Members' ride"}},
                  "Cy.png");
  EXPECT_EQ(Uploads(90), (std::vector<std::string>{"Ann.png", "Bob.png"}));
  EXPECT_EQ(Uploads(91), std::vector<std::string>{"Cy.png"});
  EXPECT_TRUE(Contains(visitor.Get(kGuests).body, "src=\"../vlm_data/90_files/Ann.png\""));

  const HttpAnswer deleted =
      site_.PostForm(admin, kConsole, kConsole, {{"ca_do", "delete"}, {"table", "90_db_guestbook"}, {"id", "1"}});
  EXPECT_TRUE(Contains(deleted.body, "Deleted.")) << deleted.body.substr(0, 3000);
  EXPECT_FALSE(Contains(visitor.Get(kGuests).body, "Ride of Ann"));
  EXPECT_EQ(Uploads(90), std::vector<std::string>{"Bob.png"});
  EXPECT_EQ(Uploads(91), std::vector<std::string>{"Cy.png"});

  // The administrator's refused photoblog post keeps no photo either.
  const FormFields untitled{
      {"title", ""}, {"content", ""}, {"excerpt", ""}, {"csrf", CsrfTokenIn(admin.Get(kPhotos).body)}};
  const HttpAnswer photo =
      admin.PostFiles(std::string(kPhotos) + "?action=post", untitled, {{"photo", Picture("photo.png")}});
  EXPECT_TRUE(Contains(photo.body, "Please check the marked fields.")) << photo.body.substr(0, 3000);
  EXPECT_EQ(Uploads(92), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndPostFiles, testing::kEverySiteStore, testing::SiteStoreName);

TEST(BackEndItemPictures, AnItemKeepsOnlyThePicturesItNames) {
  BackEndSite site({{.id = 97, .type = 181, .name = "Parts", .text = {"%name%"}}}, "",
                   testing::MariaDbServer::Shared().CreateDatabase());
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  const SiteBrowser admin = site.Administrator();
  const std::string form = "/documents/centraladmin.php?lister=97";
  const auto save = [&](const std::string& id, const std::string& keywords, const std::string& picture) {
    const std::string path = site.Scratch() + picture;
    std::filesystem::copy_file(std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png", path,
                               std::filesystem::copy_options::overwrite_existing);
    return admin
        .PostFiles(form,
                   {{"csrf", CsrfTokenIn(admin.Get(form).body)},
                    {"ca_do", "lister_save"},
                    {"lister", "97"},
                    {"id", id},
                    {"name", "Wheel"},
                    {"keywords", keywords}},
                   {{"image1", path}})
        .body;
  };
  const auto pictures = [&] { return testing::FilesBelow(site.Web("vlm_data/lister97")); };

  // A field checked after the picture refuses the item: the picture goes too.
  EXPECT_TRUE(Contains(save("", std::string(300, 'k'), "refused.png"), "is too long")) << "keywords of 300 characters";
  EXPECT_EQ(pictures(), std::vector<std::string>{});
  EXPECT_TRUE(Contains(save("", "wheel", "first.png"), "The item is stored."));
  EXPECT_EQ(pictures(), std::vector<std::string>{"first.png"});
  EXPECT_TRUE(Contains(save("1", "wheel", "second.png"), "The item is stored."));
  EXPECT_EQ(pictures(), std::vector<std::string>{"second.png"}) << "the replaced picture goes";
  const HttpAnswer deleted =
      site.PostForm(admin, form, form, {{"ca_do", "lister_delete"}, {"lister", "97"}, {"id", "1"}});
  EXPECT_TRUE(Contains(deleted.body, "Deleted.")) << deleted.body.substr(0, 3000);
  EXPECT_EQ(pictures(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vlm::post_files_test
