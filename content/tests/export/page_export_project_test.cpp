// Pages of a small project loaded from the page table and exported the way
// a build does, one after another with one context: each page's output
// depends on that page alone, and the HTML holds up in real parsers.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "content/core/export/page_document_loader.h"
#include "content/core/styles/page_text_styles.h"
#include "content/tests/export/export_test_support.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "platform/dataset/row_store.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Holds copies of the row's text, since the RowStore they come from ends with ReadStoredPage.
struct StoredPage {
  std::string page;
  std::string title;
};

// Walks the rows in order and returns the first whose W_ID equals id. Without a match both strings
// come back empty, and no failure is reported here.
StoredPage ReadStoredPage(const std::string& webXml, int id) {
  RowStore store(ReadDataSetFile(webXml));
  const int idColumn = store.FieldIndex("W_ID"), pageColumn = store.FieldIndex("W_PAGE"),
            titleColumn = store.FieldIndex("W_WAPPAGE");
  for (const RowPtr& row : store.rows()) {
    const auto& values = *row->values;
    // A W_ID cell that gives no integer pointer skips its row, so the value is read only after the
    // null test.
    if (const std::int64_t* value = values[static_cast<size_t>(idColumn)].AsIntegerPtr(); value && *value == id) {
      const std::string* page = values[static_cast<size_t>(pageColumn)].AsTextPtr();
      const std::string* title = values[static_cast<size_t>(titleColumn)].AsTextPtr();
      return {page ? *page : std::string(), title ? *title : std::string()};
    }
  }
  return {};
}

// Stands for one build: the project folder, the cfonts_ styles and the export context live across
// Export calls, while document, resolver and site sheet are made anew for each page.
class ProjectExport {
 public:
  // cfonts_ is first built while the folder does not yet hold the fixture files, so it is built a
  // second time after the copy.
  ProjectExport() : cfonts_(project_.path() + "cfonts.ini") {
    CopyFolder(std::string(VLM_FIXTURES_DIR) + "export-project/", project_.path(), false, "*");
    cfonts_ = PageStylesFile(project_.path() + "cfonts.ini");
    context_.project.projectFolder = project_.path();
    // Gives an empty address for every page id, so the export needs no page table to look links up
    // in.
    context_.pageUrlById = [](int, bool) { return std::string(); };
  }

  ExportContext& context() { return context_; }
  const testing::TempFolder& project() const { return project_; }

  // The caller sets the output form on context() first and passes matching options. BeginPage
  // comes before the load and the export so that both run for the new page. Checks are EXPECTs
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  std::string Export(int id, HtmlSaveOptions options) {
    ExportPage page;
    page.id = id;
    page.type = 0;
    page.htmlLanguage = "en";
    context_.BeginPage(page);

    const StoredPage stored = ReadStoredPage(project_.path() + "Web.xml", id);
    richdoc::DefaultPictureResolver resolver(project_.path(), "", {});
    // A copy of the sheet, not a pointer into the temporary that ExportTestSheet returns, so
    // load.siteSheet stays valid through the load.
    const richdoc::StyleSheet site = *testing::ExportTestSheet();
    PageLoadContext load;
    load.siteSheet = &site;
    load.pageStyles = &cfonts_;
    load.resolver = &resolver;
    load.projectFolder = project_.path();
    richdoc::Document document;
    const PageLoadResult loaded = LoadPageDocument(stored.page, id, load, document);
    EXPECT_TRUE(loaded.ok) << loaded.message;

    HtmlExportRequest request;
    request.title = stored.title;
    // Page 7 gets "7-" and page 9 gets "9-"; both write to the same web/ folder.
    request.imagesPrefix = std::to_string(id) + "-";
    request.externalCss = "../documents/textstyles.css";
    request.options = options;
    request.outputFolder = project_.path() + "web/";
    const HtmlExportResult result = ExportPageHtml(document, context_, request);
    EXPECT_TRUE(result.ok) << result.message;
    return result.html;
  }

 private:
  // Must stay declared before cfonts_, whose initialiser already reads project_.path(); members
  // are built in the order of declaration.
  testing::TempFolder project_;
  PageStylesFile cfonts_;
  ExportContext context_;
};

// Page 9 is exported between two runs of page 7, so any counter or style left in the shared
// context would make the two texts of page 7 differ.
TEST(PageExportProject, EachPageDependsOnItselfAlone) {
  ProjectExport build;
  testing::UseHtml5(build.context());
  const HtmlSaveOptions options(0x4101);
  const std::string first = build.Export(7, options);
  const std::string other = build.Export(9, options);
  const std::string again = build.Export(7, options);
  EXPECT_EQ(first, again);
  EXPECT_NE(first.find("<span class=\"cfont\" style=\""), std::string::npos) << first;
  EXPECT_NE(first.find("Georgia"), std::string::npos) << first;
  EXPECT_NE(first.find("id=\"mbox1\""), std::string::npos) << first;
  // Page 7 has already used mbox1 in this context, so finding it again shows that numbering starts
  // over with each page.
  EXPECT_NE(other.find("id=\"mbox1\""), std::string::npos) << other;
  EXPECT_NE(other.find("id=\"table_1\""), std::string::npos) << other;
  EXPECT_NE(first.find("<a class=\"vlBookmark\" id=\"Top_part\">&nbsp;</a>"), std::string::npos) << first;
  EXPECT_NE(first.find("src=\"photo.png\""), std::string::npos) << first;
}

TEST(PageExportProject, PagesParseAsXhtmlAndPassTidyAsHtml5) {
  ProjectExport build;
  for (int id : {7, 9}) {
    // The one context switches to XHTML and back to HTML5 for each page, each time with the option
    // value that belongs to the form.
    testing::UseXhtml(build.context());
    const std::string xhtml = build.Export(id, HtmlSaveOptions(0x6101));
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_string(xhtml.c_str());
    EXPECT_TRUE(parsed) << id << ": " << parsed.description() << " at " << parsed.offset << "\n" << xhtml;

    testing::UseHtml5(build.context());
    const std::string html = build.Export(id, HtmlSaveOptions(0x4101));
    const std::string file = build.project().Write("web/page" + std::to_string(id) + ".html", html);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + file);
    EXPECT_GE(tidy.exitCode, 0) << "tidy did not run: " << tidy.output;
    // tidy exits with 1 for warnings and 2 for errors, so warnings pass. A negative code, checked
    // above, means that it did not run.
    EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << html;
  }
}

// The two loads share one document: the first must fail and leave it as it was, the second must
// succeed and replace its content.
TEST(PageExportProject, DamagedAndEmptyPages) {
  richdoc::Document document;
  richdoc::Item kept = richdoc::TextItem("kept");
  document.Append(kept);
  PageLoadContext load;
  PageLoadResult result = LoadPageDocument("<vdoc version=\"1\"><nonsense/></vdoc>", 12, load, document);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("page 12"), std::string::npos) << result.message;
  // The item appended before the failed load is still there.
  EXPECT_EQ(document.count(), 1);

  const richdoc::StyleSheet site = *testing::ExportTestSheet();
  load.siteSheet = &site;
  result = LoadPageDocument("", 12, load, document);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(document.count(), 0);
  // The loaded document takes over the site sheet's 48 text styles, numbered 0 to 47.
  EXPECT_EQ(document.styles()->textStyles.size(), 48u);
}

}  // namespace
}  // namespace vlm
