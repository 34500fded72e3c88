// The captcha's field, head script and server script, and the lightbox's
// link attributes, unpacked scripts and head block.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/test_archives.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/tests/pipeline_site.h"
#include "platform/testing/command_output.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using CaptchaTest = testing::PipelineSite;
using LightboxTest = testing::PipelineSite;

// Checks the generated PHP by running it, since text that looks right could still fail to parse:
// php -l must exit with 0, and the run must print the values one to a line. The save path holds a
// quote and a backslash, which need escaping inside a PHP string. The project id p$1 would lose
// its $1 if it passed through a regex replacement as replacement text.
TEST_F(CaptchaTest, InstalledScriptHoldsTheSettingsAsGiven) {
  Settings().SESSIONS_SAVE_PATH = "a'b\\c";
  // An empty size must settle on medium, and the choice is written back into the settings, so the
  // script's second output line, the copied cmedium.gif and the setting itself all have to agree.
  Settings().CAPTCHASIZE = "";
  Settings().PROJECTID = "p$1";
  TCaptcha::InstallCaptchaScript(Settings());
  const std::string script = project + "web/vlm_data/captcha.php";
  // The single quotes keep the path one shell argument even if the sandbox folder has a space in
  // its name.
  const auto lint = testing::RunCommand("php -l '" + script + "'");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  EXPECT_EQ(testing::CommandOutput("php '" + script + "'"), "a'b\\c\nmedium\ngif\np$1\n");
  EXPECT_EQ(Settings().CAPTCHASIZE, "medium");
  EXPECT_TRUE(fs::exists(project + "web/vlm_data/cmedium.gif"));

  // A size that is not one plain name copies no picture.
  Settings().CAPTCHASIZE = "../../images/medium";
  TCaptcha::InstallCaptchaScript(Settings());
  EXPECT_FALSE(fs::exists(project + "web/images/medium.gif"));
}

// CAPTCHASIZE picks the kind of script: the fixture's own setting loads captcha.php, "recaptcha"
// writes a theme and "sliding captcha" passes a url. Each kind starts again from the untouched
// page, because the script of an earlier kind left in html would spoil the next check.
TEST_F(CaptchaTest, PageScriptOnceByKindWithValuesEscaped) {
  const std::string page = "<head><!--scripts--><!--endscripts--></head><body><span class=\"captcha\"></span></body>";
  std::string html = page;
  // A page in documents/ reaches the script through "../", while the calls below with an empty
  // folder expect the path without it.
  TCaptcha::InsertCaptchaScript(Settings(), html, "documents/", Page(25));
  EXPECT_TRUE(Contains(html, ".load(\"../vlm_data/captcha.php\")")) << html;
  const std::string once = html;
  // Running over its own output must change nothing, or a page handled twice would carry the
  // script twice.
  TCaptcha::InsertCaptchaScript(Settings(), html, "documents/", Page(25));
  EXPECT_EQ(html, once);

  Settings().CAPTCHASIZE = "recaptcha";
  // The apostrophe must come out as \' because the theme lands in a single-quoted JavaScript
  // string.
  Settings().CAPTCATHEME = "it's";
  html = page;
  TCaptcha::InsertCaptchaScript(Settings(), html, "", Page(25));
  EXPECT_TRUE(Contains(html, "theme:'it\\'s'")) << html;

  Settings().CAPTCHASIZE = "sliding captcha";
  html = page;
  TCaptcha::InsertCaptchaScript(Settings(), html, "", Page(25));
  EXPECT_TRUE(Contains(html, "url:'vlm_data/captcha.php'")) << html;

  // The word captcha in the text is not enough: without the element of that class the page comes
  // back unchanged.
  html = "<body>no captcha</body>";
  TCaptcha::InsertCaptchaScript(Settings(), html, "", Page(25));
  EXPECT_EQ(html, "<body>no captcha</body>");
}

// The macro gives way to the whole field, marked by a captcha comment. The last argument becomes
// the prefix of the input's id, f1 giving f1_captchacode, so two forms with different prefixes do
// not share an id. A form without the macro stays as it is.
TEST_F(CaptchaTest, FieldReplacesTheFirstMacro) {
  std::string form = "<form>%CAPTCHA%</form>";
  TCaptcha::InsertCaptchaField(Settings(), form, true, "img.php", "f1");
  EXPECT_TRUE(Contains(form, "<!--captcha--><div><input class=\"text\"")) << form;
  EXPECT_TRUE(Contains(form, "autocomplete=\"off\"/>")) << form;  // XHTML project
  EXPECT_TRUE(Contains(form, "id=\"f1_captchacode\"")) << form;
  std::string none = "<form></form>";
  TCaptcha::InsertCaptchaField(Settings(), none, false, "", "f");
  EXPECT_EQ(none, "<form></form>");
}

// Each case gives the link's options, target and parameters, and the class and attribute text
// before and after. "as=false" in the parameters adds a frame size to rel: the given 300 by 200,
// or 250 by 250 when the options name none. A.PNG still counts as a picture, so the extension's
// case does not matter. An existing rel is replaced and its neighbours, such as id, are kept, but
// with the class rover the old value stays and the new one is joined to it with a bar.
TEST(Multibox, LinkAttributesByKindOfTarget) {
  struct Case {
    const char* name;
    const char* options;
    const char* url;
    const char* params;
    const char* classes;
    const char* attributes;
    const char* expectedClasses;
    const char* expectedAttributes;
  } cases[] = {
      {"page link", "gid=g1,", "a.html", "&linktype=1&", "", "", "mbox", " rel=\"noDesc[g1]\""},
      {"picture", "", "a.jpg", "&linktype=3&", "x", "", "x mbox", " rel=\"lightbox,noDesc\""},
      {"lightbox rel grouped", "gid=p", "a.jpg", "&linktype=3&", "", " rel=\"lightbox\"", "mbox",
       " rel=\"lightbox[p],noDesc\""},
      {"no title", "", "a.jpg", "&urltitle=&", "", "", "mbox", " rel=\"noDesc\""},
      {"framed picture", "width=300,height=200", "A.PNG", "as=false&linktype=0", "", "", "mbox",
       " rel=\"lightbox,width:300,height:200\""},
      {"framed page replaces rel", "", "a.html", "as=false", "", " rel=\"x\" id=\"i\"", "mbox",
       " rel=\"noDesc,width:250,height:250\" id=\"i\""},
      {"rollover collects both", "", "a.html", "as=false", "rover", " rel=\"x\"", "rover mbox",
       " rel=\"x|noDesc,width:250,height:250\""},
  };
  for (const Case& c : cases) {
    // AddLinkAttributes changes both strings in place, so each case works on its own copies.
    std::string classes = c.classes, attributes = c.attributes;
    TMultibox::AddLinkAttributes(c.options, c.url, c.params, classes, attributes);
    EXPECT_EQ(classes, c.expectedClasses) << c.name;
    EXPECT_EQ(attributes, c.expectedAttributes) << c.name;
  }
}

// The calls build on one another: the first unpacks the archive and records its size, the second
// must find that size unchanged and skip the work, and the third is made to unpack again.
TEST_F(LightboxTest, UnpacksOnceAndPlacesTheHeadBlock) {
  const std::string multibox = Shared() + "multibox/";
  fs::create_directories(multibox);
  // Without the archive every later check would fail for the wrong reason, so the test stops here
  // if it cannot be built.
  ASSERT_TRUE(testing::BuildArchive(multibox + "fancybox_white.zip",
                                    {{"fancybox.js", "/* fb */"}, {"white/close.png", "png"}}));
  const std::string scripts = project + "web/extimages/scripts/";
  const std::string page =
      "<head><!--scripts--><!--endscripts--></head><body><a rel=\"lightbox\" href=\"a.jpg\">a</a></body>";

  std::string html = TMultibox::InsertScripts(Settings(), page, "documents/");
  EXPECT_TRUE(fs::exists(scripts + "white/close.png"));
  // The archive's size is the stamp that tells a later page whether the scripts are already
  // unpacked.
  EXPECT_EQ(Settings().SLIDESHOWLBOX_SCHEMA_SIZE, FileSizeOf(multibox + "fancybox_white.zip"));
  EXPECT_TRUE(Contains(html, "multibox({zicon:true});});</script>\r\n<!--endscripts-->")) << html;
  EXPECT_TRUE(Contains(html, "src=\"../extimages/scripts/fancybox.js\"")) << html;

  // The next page finds the same archive unpacked and unpacks nothing.
  fs::remove(scripts + "white/close.png");
  html = TMultibox::InsertScripts(Settings(), page, "");
  EXPECT_FALSE(fs::exists(scripts + "white/close.png"));
  EXPECT_TRUE(Contains(html, "src=\"extimages/scripts/fancybox.js\"")) << html;

  // A scheme that names another place reads as white.
  Settings().SLIDESHOWLBOX_SCHEMA_JQUERY = "../x";
  // Size 0 cannot match the archive, so the install has to unpack. With the old size left in place
  // the picture deleted above could stay missing, and the fallback to white would go unseen.
  Settings().SLIDESHOWLBOX_SCHEMA_SIZE = 0;
  TMultibox::InstallScripts(Settings());
  EXPECT_TRUE(fs::exists(scripts + "white/close.png"));

  // A page without a lightbox link gets no scripts and no head block.
  EXPECT_EQ(TMultibox::InsertScripts(Settings(), "<body>plain</body>", ""), "<body>plain</body>");
}

}  // namespace
}  // namespace vlm
