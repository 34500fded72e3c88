// The template gallery's rules over a small store and server list: which
// templates and styles it lists, what it says about a style, the gallery
// page with its names escaped, and what the page posts back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/ports/url_opener.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/testing/program_home.h"
#include "templates/core/gallery/gallery_lists.h"
#include "templates/core/gallery/gallery_page.h"
#include "templates/core/gallery/gallery_posts.h"
#include "templates/core/gallery/gallery_state.h"
#include "templates/core/store/server_list.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

using Names = std::vector<std::string>;

// The tests read one small server list and one page layout, and add the styles they need on top.
// Style names such as ../x and a'b" are in the list on purpose, to see which are refused and which
// are escaped.
class TemplateGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    // flags: position 3 the menu type, position 8 "1" for the current list
    box.WriteServerList(
        "horiz|v1|3|10100001|\r\n"
        "vert|v1|1|10400001|\r\n"
        "old|v1|1|10100000|\r\n"
        "short|v1|1|10100|\r\n"
        "drop|v1|1|10700001|\r\n"
        "beta|v1|2|10100001|../x|2|10100001|a'b\"|2|10100001|\r\n");
    // local is in the store but not in the server list, so it has no flags to be filtered by.
    box.AddStyle("local", "v1");
    box.root.Write(box.Rel(box.SharedFolder() + "tbrowser.ini"),
                   "<img src=\"%CURRENT_TEMPLATE%\"><a href=\"%CURRENT_TEMPLATE_URL%\">%TEMPLATE_NAME%</a>"
                   "<div>%VARIATIONS%</div><div>%FAV%</div>%SHPATH%"
                   "<!--updates--><a href=\"?showtemplates=true\">show</a><!--/updates-->");
  }
  // Read from the store for each call, so a test sees the file as it is at that moment.
  std::string ServerList() const { return box.root.Read(box.Rel(box.Store() + "templatesxm_v5.ini")); }

  testing::TemplateStoreSandbox box;
};

TEST_F(TemplateGallery, ListsTemplatesByMenuTypeAndOnlyPlainStyleNames) {
  const Names store = SubfolderNames(box.Store());
  // Filter 0 takes every current template and the store's own local. A filter with a type drops
  // local, and 6 finds drop, whose flag is 7. old has 0 in the eighth place and short has too few
  // flags, so neither is listed in any row.
  const struct {
    int filter;
    Names names;
  } rows[] = {
      {0, {"beta", "drop", "horiz", "local", "vert"}}, {1, {"beta", "horiz"}}, {4, {"vert"}}, {6, {"drop"}}, {2, {}}};
  for (const auto& row : rows)
    EXPECT_EQ(GalleryTemplateNames(store, ServerList(), row.filter), row.names) << row.filter;

  EXPECT_EQ(GalleryStyleNames(ServerList(), "beta", {}), (Names{"a'b\"", "v1"})) << "../x is no folder name";
  // HORIZ finds horiz whatever the case. The server list names one style for it, yet eleven names
  // come back: ten styles and the installed v20. V1 is taken as v1 and adds no second entry.
  const Names tenStyles = GalleryStyleNames(ServerList(), "HORIZ", {"v20", "V1"});
  EXPECT_EQ(tenStyles.size(), 11u);
  EXPECT_EQ(tenStyles.front(), "v1");
  EXPECT_EQ(tenStyles[1], "v10") << "sorted as text; the page puts it after v9";
}

TEST_F(TemplateGallery, StateTextsAndOkCaptions) {
  // The last argument is the installed version. The server has horiz at 3, so v2 is up to date and
  // v3, at 1, is behind.
  box.AddStyle("horiz", "v2", 3);
  box.AddStyle("horiz", "v3", 1);
  box.root.Write(box.Rel(box.Store() + "horiz/v3/site.ini"), "VERSION=1\r\n[INFO]\r\nA calm layout.\r\n[END]\r\n");
  // A folder with just the archive counts as present but still packed, which gives the Unzip
  // caption.
  box.root.Write(box.Rel(box.Store() + "horiz/v4/template.zip"), "PK");
  // The project uses v2 at version 1 while the store has 3, so the v2 row must speak of an older
  // project template.
  const GalleryProjectTemplate project{"horiz", "v2", 1};
  const struct {
    std::string style, text, caption;
  } rows[] = {
      {"v3",
       "Template style is installed on your pc. [ver.1]\r\nNew version [ver.3] is available on server\r\n"
       "A calm layout.\r\nStyle Options:  Editable Template",
       "Download"},
      {"v4", "Template style is available on your pc, but need to be unzipped\r\nStyle Options:  Editable Template",
       "Unzip"},
      {"v5",
       "Template style is not installed on your pc.\r\nPress Download Button to download template!\r\n"
       "Style Options:  Editable Template",
       "Download"},
      {"v2",
       "Template is installed on your pc. [ver.3], Project template version: [ver.1]\r\n"
       "Project Template is older version [ver.1]\r\nUse \"Reset Template\" button to update project template.\r\n"
       "Style Options:  Editable Template",
       "Ok"},
  };
  // One list is handed through all four calls, so the check after the loop shows what they add
  // together.
  std::string userList;
  for (const auto& row : rows) {
    const GalleryStyleState state = TemplateStyleState("horiz", row.style, project, ServerList(), userList);
    EXPECT_EQ(state.text, row.text) << row.style;
    EXPECT_EQ(state.okCaption, row.caption) << row.style;
  }
  // One line comes out of four styles: v3 with its version 1. v4 and v5 are not installed, and v2,
  // the project's own style, adds none.
  EXPECT_EQ(userList, "horiz|v3|0|1|\r\n") << "an installed style shown is recorded";
  // v2 has no line in the list, so true gives 0, while false gives 3, the version it was installed
  // with.
  EXPECT_EQ(GetUserTemplateVersion(userList, "horiz", "v2", true), 0);
  EXPECT_EQ(GetUserTemplateVersion(userList, "horiz", "v2", false), 3);
}

TEST_F(TemplateGallery, PageShowsV10AfterV9AndEscapesEveryName) {
  // The second favourite is no folder name and must not appear in the page.
  box.app.TEMPLATEFAV = "horiz#v2|../x#v1|";
  std::vector<std::string> fetched;
  GalleryPageRequest request;
  request.templateName = "beta";
  request.styleName = "a'b\"";
  request.styles = GalleryStyleNames(ServerList(), "beta", {});
  request.serverBase = "http://127.0.0.1:9";
  request.favourites = box.app.TEMPLATEFAV;
  // Stands in for the download: it notes the address and reports failure. It holds `fetched` by
  // reference, so that list must outlive the request, which is used for two pages.
  request.fetch = [&](const std::string& url, const std::string&) {
    fetched.push_back(url);
    return false;
  };
  std::string userList;
  const std::string page = BuildGalleryPage(request, ServerList(), userList);
  EXPECT_EQ(page.find("a'b"), std::string::npos) << page;
  EXPECT_NE(page.find("title=\"beta/a&#39;b&quot;\""), std::string::npos);
  // The server does not answer: placeholders, a word about it, one try only.
  EXPECT_NE(page.find("changestyle(this,&#39;" + LocalFileUrl(box.SharedFolder() + "images/missing.png") + "&#39;);"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("The template server cannot be reached"), std::string::npos);
  EXPECT_EQ(page.find("../x"), std::string::npos);
  // The apostrophes of the script call are escaped too, because the call stands inside an
  // attribute.
  EXPECT_NE(page.find("postAction(&#39;closefav&#39;,&#39;horiz#v2&#39;)"), std::string::npos);
  EXPECT_EQ(page.find("updates"), std::string::npos) << "the updates section is hidden";
  EXPECT_FALSE(box.root.Exists(box.Rel(box.Store() + "beta/v1/"))) << "no empty folder is left for a picture";
  // beta has two styles without pictures but one address is asked for, since the first failure
  // ends the attempts. In the address the name a'b" becomes a%27b%22.
  EXPECT_EQ(fetched, std::vector<std::string>{"http://127.0.0.1:9/webtemplates/beta/a%27b%22/screenshot.jpg"});

  request.templateName = "horiz";
  request.styleName = "v1";
  request.styles = GalleryStyleNames(ServerList(), "horiz", {});
  request.showUpdates = true;
  const std::string horiz = BuildGalleryPage(request, ServerList(), userList);
  // The order checks below prove something only if v10 really comes second in the list.
  ASSERT_EQ(request.styles[1], "v10");
  const auto at = [&](const std::string& style) { return horiz.find("title=\"horiz/" + style + "\""); };
  EXPECT_LT(at("v2"), at("v9"));
  EXPECT_LT(at("v9"), at("v10"));
  // The box numbers follow the list, not the page: v10 is second in the list and so is box2. The
  // next thumbnail after v9 must be that one.
  EXPECT_EQ(horiz.find("<div class=\"thumb\">", at("v9")), horiz.find("<div class=\"thumb\"><div id=\"box2\""))
      << "v10 (second in the list) comes right after v9";
  EXPECT_NE(horiz.find("href=\"?showtemplates=true\">hide</a>"), std::string::npos);
}

// No network: the shipped template's styles still show their own pictures,
// and no server is asked for them.
TEST(TemplateGalleryShipped, InstalledStylesShowTheirOwnPicturesWithoutAServer) {
  // The home is made before the program folder is pointed at it, and is destroyed after it.
  testing::StagedProgramHome home;
  testing::ScopedProgramFolder program(home.path());
  GalleryPageRequest request;
  request.templateName = "vandel21";
  request.styleName = "v5";
  request.styles = {"v4", "v5"};
  request.serverBase = "http://127.0.0.1:9";
  int asked = 0;
  // The comma counts the call and then returns false, so a request would be both noticed and
  // unanswered.
  request.fetch = [&](const std::string&, const std::string&) { return ++asked, false; };
  std::string userList;
  const std::string page = BuildGalleryPage(request, "", userList);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(page.find("cannot be reached"), std::string::npos);
  for (const char* style : {"v4", "v5"}) {
    const std::string picture = home.path() + "webtemplates/vandel21/" + style + "/images/thumbnail.png";
    // Without the picture on disk the next check would fail for the wrong reason, so the test
    // stops here.
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_NE(page.find("src=\"" + HtmlEncode(LocalFileUrl(picture)) + "\""), std::string::npos) << style << page;
  }
}

TEST_F(TemplateGallery, PostsAndFavourites) {
  // The id is one field, template#style, with %23 for the # and %27%22 for the quotes; it is
  // decoded before it is split.
  const GalleryPost post = ReadGalleryPost("xaction=variation&xid=beta%23a%27b%22");
  EXPECT_EQ(post.action, "variation");
  EXPECT_EQ(post.templateName(), "beta");
  EXPECT_EQ(post.styleName(), "a'b\"");
  // Fields may be parted by line ends as well as by &.
  EXPECT_EQ(ReadGalleryPost("xaction=addtofav\r\nxid=horiz%23v2").id, "horiz#v2");

  std::string favourites = AddGalleryFavourite("", "horiz#v2");
  // Adding the same favourite twice leaves one entry.
  favourites = AddGalleryFavourite(favourites, "horiz#v2");
  favourites = AddGalleryFavourite(favourites, "vert#v1");
  EXPECT_EQ(favourites, "horiz#v2|vert#v1|");
  EXPECT_EQ(RemoveGalleryFavourite(favourites, "horiz#v2"), "vert#v1|");
  // rt#v1 is the tail of vert#v1, so this shows that whole entries are compared and not pieces of
  // text.
  EXPECT_EQ(RemoveGalleryFavourite(favourites, "rt#v1"), favourites);
  // Refused are a path, an entry without a style and a style name that starts with a dot.
  EXPECT_EQ(GalleryFavourites("a#v1|../b#v1|c|d#.hidden|"), (Names{"a#v1"}));
}

}  // namespace
}  // namespace vlm
