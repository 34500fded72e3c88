// Template support files and small services over the fixture site.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "generation/core/support/framed_table_templates.h"
#include "generation/core/support/page_files.h"
#include "generation/core/support/template_support_files.h"
#include "generation/core/support/xhtml_tags.h"
#include "generation_site.h"
#include "site/core/settings/output_values.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

using SupportTest = testing::GenerationSite;

// A page title becomes a lower-case file name whose blanks are underscores, and a taken name gets
// the next free number. Names count as taken per folder, so the same title stays plain in "image"
// but becomes my_page_2.html in "documents". A title with no usable character gives an empty name.
// The "Ü" shows how other letters are kept: its UTF-8 bytes C3 9C are written as the text c39c.
TEST_F(SupportTest, PageFileNamesAreCleanAndFree) {
  struct Case {
    const char* folder;
    const char* title;
    const char* expected;
  } cases[] = {
      {"documents", "My Page.html", "my_page_2.html"},  // my_page.html and my_page_1.html are taken
      {"image", "My Page.html", "my_page.html"},
      {"documents", "###", ""},
      {"documents", "Über uns.htm", "c39cber_uns.htm"},
      {"documents", "odd.ht ml", "odd_ht_ml"},  // an extension with a blank is no extension
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakePageFileName(box.data.tabWeb_clone, c.folder, c.title), c.expected) << c.title;
}

// The style sheet may only pull in pictures that really lie in the template folders. Each
// forbidden picture exists on disk here, so its absence from the target shows that it was refused,
// not that it could not be found.
TEST_F(SupportTest, StyleImagesComeOnlyFromTheTemplateFolders) {
  // Above the project, where the climbing look-up of "../../../../outside.png" ends.
  box.root.Write("app/outside.png", "secret");
  box.root.Write("secret.png", "secret");
  // The link itself sits in an allowed folder while its target does not, so checking the path's
  // text alone would let linked.png through.
  std::filesystem::create_symlink(box.root.path() + "secret.png", project + "template/images/linked.png");
  const std::string target = project + "web/images/";
  CopyStyleImages(project + "template/styles.css", target, project, box.App());
  EXPECT_EQ(testing::ReadFileBytes(target + "a.png"), "PNGa");
  EXPECT_EQ(testing::ReadFileBytes(target + "cti_1.png"), "USERcti");
  EXPECT_FALSE(PathExists(target + "outside.png"));
  EXPECT_FALSE(PathExists(target + "linked.png"));
  EXPECT_FALSE(PathExists(target + "readme.txt"));
}

// Copies the login pictures and timeline files twice: first with the fixture's own settings, then
// with template names that climb out of their folder with "../", for which nothing may be copied.
TEST_F(SupportTest, LoginImagesAndTimelineFilesGoIntoTheSite) {
  CopyLoginImages(Settings(), project);
  EXPECT_EQ(testing::ReadFileBytes(project + "web/extimages/scripts/lock.gif"), "GIF89a-lock");
  EXPECT_TRUE(PathExists(project + "web/extimages/scripts/key.gif"));
  EXPECT_FALSE(PathExists(project + "web/escape.gif"));
  EXPECT_FALSE(PathExists(box.App() + "escape.gif"));

  CopyTimelineFiles(Settings(), project);
  EXPECT_TRUE(PathExists(project + "web/vlm_data/timeline/timeline.css"));
  EXPECT_TRUE(PathExists(project + "web/vlm_data/timeline/timeline.js"));
  // Current copy (same timeline.css size): nothing is copied again.
  std::filesystem::remove(project + "web/vlm_data/timeline/timeline.js");
  // The script removed above acts as a marker: a second full copy would bring it back, so its
  // continued absence shows that the matching timeline.css alone decided the matter.
  CopyTimelineFiles(Settings(), project);
  EXPECT_FALSE(PathExists(project + "web/vlm_data/timeline/timeline.js"));

  Settings().TEMPLATE_LOGIN_TEMPLATE = "../float/login1";
  Settings().TIMELINE_SCHEMA = "../timeline/classic";
  // Both target folders must go first, or the files of the earlier copies would still be there and
  // the checks below would fail for the wrong reason.
  std::filesystem::remove_all(project + "web/extimages/scripts/");
  std::filesystem::remove_all(project + "web/vlm_data/timeline/");
  CopyLoginImages(Settings(), project);
  CopyTimelineFiles(Settings(), project);
  EXPECT_FALSE(PathExists(project + "web/extimages/scripts/lock.gif"));
  EXPECT_FALSE(PathExists(project + "web/vlm_data/timeline/"));
}

// The folder to empty must lie inside the project given as the last argument. A missing folder is
// created, an existing one loses its subfolders but stays, and a folder elsewhere gives false with
// its files untouched.
TEST_F(SupportTest, ResetFolderEmptiesOnlyFoldersOfTheProject) {
  // The temp folder's Write takes a path relative to its root, so the root's part is cut off the
  // absolute project path. This needs the project to lie below box.root.
  box.root.Write(project.substr(box.root.path().size()) + "tempmenus/English/menu.html", "m");
  box.root.Write("elsewhere/keep.txt", "k");
  EXPECT_TRUE(ResetFolder(project + "tempmenus/", false, project));
  EXPECT_TRUE(IsFolder(project + "tempmenus/"));
  EXPECT_FALSE(PathExists(project + "tempmenus/English/"));
  EXPECT_TRUE(ResetFolder(project + "newfolder/", false, project));
  EXPECT_TRUE(IsFolder(project + "newfolder/"));
  EXPECT_FALSE(ResetFolder(box.root.path() + "elsewhere/", false, project));
  // This path begins with the project's own text and yet leads out of it, so comparing prefixes
  // without resolving the ".." would not be enough.
  EXPECT_FALSE(ResetFolder(project + "../", false, project));
  EXPECT_TRUE(box.root.Exists("elsewhere/keep.txt"));
}

// The copy works on the record the dataset stands on, so Locate has to succeed first. The page
// goes from web/ to the same relative place under tempdoc/.
TEST_F(SupportTest, PreviewCopyOfTheCurrentPage) {
  ASSERT_TRUE(box.data.tabWeb.Locate("W_ID", Value(32)));
  box.root.Write(project.substr(box.root.path().size()) + "web/image/bilder.html", "page");
  CopyPageToPreview(box.data.tabWeb, &box.data.tabWeb_clone, project);
  EXPECT_EQ(testing::ReadFileBytes(project + "tempdoc/image/bilder.html"), "page");
}

// Names come from the user's list and flags from the installed one. Of zeta's flags only the
// eighth character is 1, and short has just seven characters. ___SHARED is left out although its
// flags equal zeta's, none has no installed entry, and the doubled alpha appears once. The result
// is sorted, not in file order.
TEST(FramedTableTemplates, ListsInstalledTemplatesWithTheFlag) {
  testing::TempFolder app;
  EXPECT_TRUE(FillFramedTableTemplates(app.path()).empty());  // no installed list
  app.Write("webtemplates/templatesuser.ini", "zeta|x\r\n\r\nalpha|y\r\nshort|\r\n___SHARED|\r\nalpha|y\r\nnone\r\n");
  app.Write("webtemplates/templatesxm_v5.ini",
            "zeta|v5|Zeta|00000001|\r\nalpha|v5|Alpha|11111111111|\r\nshort|v5|Short|0000000|\r\n"
            "___SHARED|v5|S|00000001|\r\n");
  EXPECT_EQ(FillFramedTableTemplates(app.path()), (std::vector<std::string>{"alpha", "zeta"}));
}

// An open tag gets the project's tag ending, while one already closed and tags of other names,
// such as br here, stay as they are. The ">" that ends a comment inside a tag does not end the
// tag, and a tag cut off at the end of the text is left alone.
TEST(XhtmlTags, ClosesOpenTags) {
  projectOutputValues().tagEnd = " />";
  struct Case {
    const char* html;
    const char* expected;
  } cases[] = {
      {"<img src=\"a.gif\"><br><img src=\"b.gif\" />", "<img src=\"a.gif\" /><br><img src=\"b.gif\" />"},
      {"<img src=\"a.gif\"><img src=\"a.gif\">", "<img src=\"a.gif\" /><img src=\"a.gif\" />"},
      {"<img src=\"h.gif\" <!--%PageHeaderExt%--> alt=\"h\">",
       "<img src=\"h.gif\" <!--%PageHeaderExt%--> alt=\"h\" />"},
      {"<p>x</p><img src=\"open", "<p>x</p><img src=\"open"},
  };
  for (const Case& c : cases) EXPECT_EQ(CloseXhtmlTags("img", c.html), c.expected) << c.html;
  // The ending is shared by the whole process, so it is put back for later tests. The reset also
  // sets up the last check: with the default values the tag is left unchanged.
  projectOutputValues() = {};
  EXPECT_EQ(CloseXhtmlTags("img", "<img src=\"a.gif\">"), "<img src=\"a.gif\">");
}

}  // namespace
}  // namespace vlm
