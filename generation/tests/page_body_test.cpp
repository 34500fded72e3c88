// Body attributes, page scripts and the editable areas of online-editable
// pages on the fixture site.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "generation/core/outside_services.h"
#include "generation/core/passes/editable_area_tags.h"
#include "generation/core/passes/page_body.h"
#include "generation_site.h"
#include "platform/testing/command_output.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Holds the places these tests look at: the script markers, a body tag that already has an
// attribute, and the text that is exchanged for area links.
constexpr const char* kPage =
    "<html><head><!--scripts-->\r\n<!--endscripts-->\r\n</head><body class=\"p\">\r\nText\r\n%PAGEFOOTER%\r\n"
    "</body></html>";

class PageBody : public testing::GenerationSite {
 protected:
  // The record PageId of the page table, its columns set as given.
  Dataset& Page(int pageId, const std::vector<std::pair<std::string, Value>>& values = {}) {
    // What is returned is the table itself, placed on one record. A later call moves the same
    // cursor, so an earlier reference then shows the later page.
    Dataset& pages = dm().tabWeb;
    // An ASSERT cannot stand in a function that returns a value, so a page that is not found is
    // reported here and the function goes on.
    EXPECT_TRUE(pages.Locate("W_ID", {Value(pageId)}));
    if (values.empty()) return pages;
    // The values are set between Edit and Post, so that they are stored together in the record.
    // Without values the record is not opened for editing at all.
    pages.Edit();
    for (const auto& [column, value] : values) pages.FieldByName(column).SetValue(value);
    pages.Post();
    return pages;
  }
  std::string Web(const std::string& name) const { return project + "web/" + name; }
  void WriteProjectFile(const std::string& name, const std::string& text) {
    box.root.Write(project.substr(box.root.path().size()) + name, text);
  }
};

TEST_F(PageBody, BodyAttributes) {
  Settings().BACKGROUNDTAG = "style=\"background: url(my bg.jpg)\"";
  // The new attribute goes behind the one the body tag already has, and the space in the picture's
  // name becomes %20.
  EXPECT_EQ(AddBodyAttributes(kPage, GetPageBodyBackground(Page(25), Settings())),
            ReplaceAll(kPage, "<body class=\"p\">", "<body class=\"p\" style=\"background: url(my%20bg.jpg)\">"));

  // Template and site are merged: the colour comes from the template, while the site's picture
  // takes the place of t.png.
  Settings().TEMPLATE_BACKGROUNDTAG = "background: #a0b0c0 url(t.png);";
  EXPECT_EQ(GetPageBodyBackground(Page(25), Settings()), "style=\"background: #a0b0c0 url(my%20bg.jpg)\"");
  // With this switch the template's background drops out entirely, colour included, and only the
  // site's picture is left.
  Settings().TEMPLTRANPBG = true;
  EXPECT_EQ(GetPageBodyBackground(Page(25), Settings()), "style=\"background: url(my%20bg.jpg)\"");
  // A tag stored with the page itself wins over both settings.
  EXPECT_EQ(GetPageBodyBackground(Page(24, {{"W_PAGEBODYTAG", "bgcolor=\"#ffffff\""}}), Settings()),
            "bgcolor=\"#ffffff\"");
  EXPECT_EQ(AddBodyAttributes("<p>no body</p>", "x=1"), "<p>no body</p>");
}

TEST_F(PageBody, RootBackgroundPictureIsCopiedOnlyAsOnePlainName) {
  WriteProjectFile("images/bg.jpg", "picture");
  WriteProjectFile("images/sub/x.jpg", "picture");
  // The first row also shows that capitals and inner quotes do not hide the name. The second
  // picture does exist, so it is refused for its folder and not because it is missing.
  const struct {
    const char* attributes;
    const char* copied;  // "" when nothing may appear in web/
  } rows[] = {
      {"style=\"background: URL(\"bg.jpg\")\"", "bg.jpg"},
      {"style=\"background: url(sub/x.jpg)\"", ""},
      {"style=\"background: url(../x.jpg)\"", ""},
      {"style=\"background: url(missing.jpg)\"", ""},
  };
  for (const auto& row : rows) {
    const int before = testing::EntryCount(project + "web/");
    // The returned text is not needed here; the call is made for the copy it leaves in web/.
    GetPageBodyBackground(Page(23, {{"W_PAGEBODYTAG", row.attributes}}), Settings());
    if (*row.copied)
      EXPECT_EQ(testing::ReadFileBytes(Web(row.copied)), "picture") << row.attributes;
    else
      EXPECT_EQ(testing::EntryCount(project + "web/"), before) << row.attributes;
  }
  EXPECT_FALSE(PathExists(Web("sub/x.jpg")));
  // The path ../x.jpg would climb out of web/ into the project folder, where the count of entries
  // in web/ could not notice it.
  EXPECT_FALSE(PathExists(project + "x.jpg"));
}

// Takes the place of the installed services for as long as it lives, so a test only has to declare
// one before the call it wants to watch.
class RecordingOep : public OutsideServices {
 public:
  // The id is read during the call, because the dataset is a cursor and may stand on another page
  // by the time the test looks.
  void GenerateOepPage(Dataset& page, bool) override { pages.push_back(page.FieldByName("W_ID").AsInteger()); }
  std::vector<int> pages;
  // Members are destroyed in reverse order, so with this one last the recorder is uninstalled
  // before its list goes.
  ScopedPort<OutsideServices> installed{setOutsideServices, *this};
};

TEST_F(PageBody, EditableAreas) {
  RecordingOep oep;
  Dataset& page = Page(25, {{"W_PAGETYPE", 20}, {"W_PAGESCRIPTS", "<script>var own = 1;</script>"}});
  // The two links differ in the global flag alone, so the expected tags show that the flags of one
  // area do not leak into the next. The whole link, text included, is replaced by its tag.
  const std::string areas =
      ReplaceAll(kPage, "Text",
                 "<a href=\"?type=edarea&fname=a&ea_adminonly=1&ea_singleline=1&ea_global=1&\">A</a>"
                 "<a href=\"?type=edarea&fname=b&ea_adminonly=1&ea_singleline=1&\">B</a>");
  const std::string out = ApplyPageBodyAndScripts(page, areas, false, Settings());
  EXPECT_NE(out.find("<wub admin=true global=true single=true name=a><wub admin=true single=true name=b>"),
            std::string::npos)
      << out;
  // The page's own script has to land between the two markers and not merely somewhere in the
  // head.
  EXPECT_LT(out.find("<!--scripts-->"), out.find("var own = 1;")) << out;
  EXPECT_LT(out.find("var own = 1;"), out.find("<!--endscripts-->")) << out;
  EXPECT_EQ(oep.pages, std::vector<int>{25});

  const std::string dataFile = Web("vlm_data/25.vlm.php");
  ASSERT_TRUE(PathExists(dataFile));
  // The data file is created empty, which PHP accepts as a valid script. The check below runs the
  // php command, so it must be installed where the tests run.
  EXPECT_EQ(testing::ReadFileBytes(dataFile), "");
  EXPECT_NE(testing::CommandOutput("php -l " + dataFile).find("No syntax errors"), std::string::npos);

  const std::string main = ApplyPageBodyAndScripts(page, kPage, true, Settings());
  EXPECT_EQ(main, kPage);  // a mobile page of the table's own cursor is not the online-editable page
  // The file from the first call is removed so that the last check can tell whether the build with
  // the database switched on makes one.
  std::filesystem::remove(dataFile);
  Settings().MYSQL_ENABLED = true;
  const std::string whole = ApplyPageBodyAndScripts(page, kPage, false, Settings());
  EXPECT_EQ(whole.find("<wub"), std::string::npos) << "the marked content is the one area: " << whole;
  EXPECT_FALSE(PathExists(dataFile));
}

TEST_F(PageBody, AreaTagsAndUnwritableDataFile) {
  // The singleline value picks the kind: 1 gives single, as in the test above, 2 gives check and 3
  // gives radio. The flags come out in a fixed order, whatever their order in the link, with the
  // name last.
  const struct {
    const char* link;
    const char* tag;
  } rows[] = {
      {"<a href=\"?type=edarea&fname=t&\">T</a>", "<wub name=t>"},
      {"<a href=\"?type=edarea&fname=c&ea_singleline=2&ea_gallery=1&\">C</a>", "<wub check=true gallery=true name=c>"},
      {"<a href=\"?type=edarea&fname=r&ea_adminonly=1&ea_singleline=3&ea_global=1&ea_gallery=1&\">R</a>",
       "<wub admin=true global=true gallery=true radio=true name=r>"},
      {"<a href=\"?type=edarea&fname=x\"y>z&\">X</a>", "<wub name=x_y_z>"},
  };
  // In the last row the quote and the angle bracket would end the tag early, so each becomes an
  // underscore in the name.
  for (const auto& row : rows) EXPECT_EQ(EditableAreaTag(row.link), row.tag) << row.link;
  // A link that is never closed has no end to replace up to, so the text is returned unchanged.
  EXPECT_EQ(InsertEditableAreaTags("<a href=\"?type=edarea&fname=u&\">open"), "<a href=\"?type=edarea&fname=u&\">open");

  testing::RecordingSink sink;
  // The folder is removed first so that a plain file can take its name; the data file then has no
  // folder to go into, and the message must name the page concerned.
  std::filesystem::remove_all(Web("vlm_data"));
  WriteProjectFile("web/vlm_data", "a file where the folder belongs");
  ApplyPageBodyAndScripts(Page(25, {{"W_PAGETYPE", 20}}), kPage, false, Settings());
  EXPECT_TRUE(sink.Contains("Page 25")) << (sink.messages.empty() ? "" : sink.messages[0].text);
}

}  // namespace
}  // namespace vlm
