// A page table file another program writes into while the project is open:
// a page's long stored text, left in the file until first used, can then no
// longer be read. The build says so and stops, the edits in memory stay,
// and a save leaves the other program's file as it is instead of writing a
// table without that text.
#include <gtest/gtest.h>

#include <string>

#include "build_site.h"
#include "platform/dataset/deferred_text.h"
#include "platform/testing/temp_folder.h"
#include "site/core/build/build_threads.h"
#include "site/core/project/open/open_project.h"

namespace vlm {
namespace {

class ChangedTableFile : public testing::BuildSite {
 protected:
  // Page 31's text, long enough to stay in the file, saved; then the project
  // opened again, as a user opens it the next day.
  void ReopenWithLongPage() {
    EditPage(31, {{"W_PAGE", Value(std::string(3000, 'p'))}});
    ASSERT_TRUE(dm().SavePageTable());
    CloseProject();
    ASSERT_EQ(OpenProject(box.Projects(), "Site", false, false), 127);
    table = dm().TableFileName();
    const Value& page = PageValue(31);
    ASSERT_NE(page.AsDeferredPtr(), nullptr);
    ASSERT_FALSE(page.AsDeferredPtr()->Made());
  }

  const Value& PageValue(int pageId) {
    Dataset& pages = dm().tabWeb;
    const int id = pages.FieldByName("W_ID").Index(), text = pages.FieldByName("W_PAGE").Index();
    for (const RowValues& row : pages.Contents().rows)
      if (const std::int64_t* n = (*row)[id].AsIntegerPtr(); n && *n == pageId) return (*row)[text];
    ADD_FAILURE() << "no page " << pageId;
    static const Value none;
    return none;
  }

  // Another program writes valid Base64 into the middle of page 31's text,
  // in place.
  void WriteIntoTheFile() {
    const std::size_t at = vlm::testing::ReadFileBytes(table).find("cHBwcHBw");  // "ppp…"
    ASSERT_NE(at, std::string::npos);
    ASSERT_TRUE(vlm::testing::WriteIntoFileInPlace(table, at + 400, "QUFBQUFB"));
    written = vlm::testing::ReadFileBytes(table);
  }

  std::string table, written;
};

TEST_F(ChangedTableFile, TheBuildAndTheSaveSaySoAndTheEditsStay) {
  ReopenWithLongPage();
  EditPage(32, {{"W_MENUNAME", Value("Edited")}});  // not saved yet
  WriteIntoTheFile();

  // Page 31's text is read on the build's threads; the error reaches the
  // build's own thread and is told, with the file named.
  SetBuildThreadCount(4);
  const bool built = Build();
  SetBuildThreadCount(-1);
  EXPECT_FALSE(built);
  EXPECT_TRUE(sink.Contains("The site could not be built")) << (sink.messages.empty() ? "" : sink.messages[0].text);
  EXPECT_TRUE(sink.Contains(table));
  EXPECT_TRUE(sink.Contains("another program"));
  EXPECT_FALSE(Project()->webModule->Building());

  // The edit is still in memory, and a save refuses instead of writing a
  // table without page 31's text over the other program's file.
  ASSERT_TRUE(LocatePage(dm().tabWeb, 32));
  EXPECT_EQ(dm().tabWeb.FieldByName("W_MENUNAME").AsString(), "Edited");
  EXPECT_TRUE(dm().HasUnsavedChanges());
  EXPECT_FALSE(dm().SavePageTable());
  EXPECT_TRUE(sink.Contains("Cannot save the page table"));
  EXPECT_EQ(vlm::testing::ReadFileBytes(table), written);
  EXPECT_TRUE(dm().HasUnsavedChanges());
}

}  // namespace
}  // namespace vlm
