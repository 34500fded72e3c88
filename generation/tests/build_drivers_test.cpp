// The two stages of a build over the fixture site: cancel, large tables,
// pending renders, pages that cannot be written, the current page alone,
// and an incremental build that rewrites only the changed page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "build_site.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/build/build_all_pages.h"
#include "generation/core/build/render_current_page.h"
#include "generation/core/engine/render_pages.h"
#include "generation/core/engine/web_template.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/build/build_threads.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/changed_sub_pages.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The pages whose output files are checked; a full build of the fixture site has to write each of
// them.
constexpr int kPageIds[] = {24, 25, 26, 27, 40, 41, 42, 43, 31, 32, 46};

class BuildDrivers : public testing::BuildSite {};

TEST_F(BuildDrivers, CancelAfterTheFirstStageOneRecordKeepsEveryMarkAndComposesNothing) {
  // With several threads, pages exported ahead of the cancel are not built either.
  for (int threads : {1, 4}) {
    SetBuildThreadCount(threads);
    // The counter is reset for each round. The second round also relies on the first having left
    // the marks in place.
    exporter.exported = 0;
    exporter.cancelAfter = 1;
    EXPECT_FALSE(Build()) << threads << " threads";
    // With four threads further pages may be exported before the cancel is noticed, so the exact
    // count is checked for one thread only.
    if (threads == 1) {
      EXPECT_EQ(exporter.exported, 1);
    }
    for (int id : kPageIds) {
      EXPECT_TRUE(IsChanged(id)) << id << ", " << threads << " threads";
      EXPECT_FALSE(fs::exists(project + "web/" + PageFile(id))) << id << ", " << threads << " threads";
    }
    // The request for a full refresh must outlive a cancelled build, or the next build would not
    // make up for it.
    EXPECT_TRUE(Settings().REFRESHALL) << threads << " threads";
  }
  // Replaces the 4 of the last round, so that it does not stay set after the test.
  SetBuildThreadCount(-1);
}

TEST_F(BuildDrivers, ACancelledStageTwoComposesNothingAndKeepsTheMarks) {
  // The staged page exists, so a missing output file can only come from the cancel.
  WriteStagePage(25, StagePage("<body>", "<p>staged</p>"));
  BuildProgress progress;
  // The progress object is local, so the previous pointer is put back before the object goes out
  // of scope.
  BuildProgress* previous = setBuildProgress(&progress);
  progress.Cancel();
  TWebTemplate engine(Settings(), dm().tabWeb, project);
  engine.progress = true;
  BuildAllPages(engine);
  setBuildProgress(previous);
  EXPECT_FALSE(fs::exists(project + "web/" + PageFile(25)));
  EXPECT_TRUE(IsChanged(25));
  EXPECT_TRUE(Settings().REFRESHALL);
}

TEST_F(BuildDrivers, EveryRecordOfAThreeThousandRecordTableIsComposed) {
  constexpr int kRecords = 3000;
  Dataset& pages = dm().tabWeb;
  {
    // The mark covers the bulk deleting and appending, and the inner block ends it before the
    // build starts.
    BusyMarkScope busy(pages);
    while (!pages.IsEmpty()) {
      pages.First();
      pages.Delete();
    }
    for (int i = 1; i <= kRecords; ++i) {
      pages.Append();
      pages.FieldByName("W_ID").SetInteger(1000 + i);
      pages.FieldByName("W_INDEX").SetInteger(i);
      pages.FieldByName("W_PAGETYPE").SetInteger(0);
      pages.FieldByName("W_MENULEVEL").SetInteger(0);
      pages.FieldByName("W_LANGUAGE").SetString("English");
      pages.FieldByName("W_CATEGORY").SetString("Main");
      pages.FieldByName("W_MENUNAME").SetString("p" + std::to_string(i));
      // The records carry no change mark, so it is the REFRESHALL set below that has them
      // composed.
      pages.FieldByName("W_CHANGED").SetBoolean(false);
      pages.Post();
    }
  }
  std::vector<std::string> files;  // where each page lies under tempdoc/ and web/
  for (pages.First(); !pages.Eof(); pages.Next())
    files.push_back(GetPageFolder(pages, false) + GetPageFileName(pages, nullptr, false));
  // Write() takes a path below the sandbox root, so the root's part is cut off the project path.
  // The text counts from 1: index 2999 gets "page 3000", which is looked for at the end.
  for (size_t i = 0; i < files.size(); ++i)
    box.root.Write(project.substr(box.root.path().size()) + "tempdoc/" + files[i],
                   StagePage("<body>", "<p>page " + std::to_string(i + 1) + "</p>"));
  Settings().REFRESHALL = true;
  TWebTemplate engine(Settings(), pages, project);
  RenderPages(engine, true);

  int composed = 0;
  // Each existing file adds 1, so a single page left out shows in the sum.
  for (const std::string& file : files) composed += fs::exists(project + "web/" + file);
  EXPECT_EQ(composed, kRecords);
  EXPECT_NE(LoadTextFile(project + "web/" + files.back()).find("<p>page 3000</p>"), std::string::npos);
}

TEST_F(BuildDrivers, APendingPageWithoutItsMarkIsRenderedAndComposedAndTheListEmptied) {
  // The first build clears the marks. With both files removed and both refresh settings off, the
  // pending list is the one thing left that can select page 25.
  ASSERT_TRUE(Build());
  ASSERT_FALSE(IsChanged(25));
  fs::remove(project + "web/" + PageFile(25));
  fs::remove(project + "web/" + PageFile(26));
  Settings().REFRESHALL = false;
  Settings().REFRESHMENUS = false;
  ChangedSubPageIds() = "25|";
  exporter.exported = 0;

  ASSERT_TRUE(Build());
  EXPECT_EQ(exporter.exported, 1);
  EXPECT_NE(WebPage(25).find("<h1>My Page</h1>"), std::string::npos);
  EXPECT_FALSE(fs::exists(project + "web/" + PageFile(26)));  // not changed, not composed
  // The pending list is used up by the build, so page 25 is not rendered again next time.
  EXPECT_EQ(ChangedSubPageIds(), "");
}

TEST_F(BuildDrivers, APageWhoseTargetCannotBeWrittenStaysMarkedAndIsNamedOnce) {
  // A folder of the same name makes writing the page fail, while the build as a whole must still
  // succeed.
  fs::create_directories(project + "web/" + PageFile(25));  // a folder where the page should go
  ASSERT_TRUE(Build());
  EXPECT_TRUE(IsChanged(25));
  EXPECT_FALSE(IsChanged(26));
  int naming = 0;
  // The messages are counted by their text, as one message has to name the failed page instead of
  // one per attempt.
  for (const auto& message : sink.messages) naming += message.text.find("stay marked") != std::string::npos;
  EXPECT_EQ(naming, 1);
  EXPECT_TRUE(sink.Contains("My Page (25)"));
  EXPECT_FALSE(sink.Contains("My Page again (26)"));
}

TEST_F(BuildDrivers, TheCurrentFooterRendersNothingButReloadsTheBrowseViewOnce) {
  ASSERT_TRUE(LocatePage(dm().tabWeb, 22));
  EXPECT_TRUE(RenderCurrentPage(false));
  EXPECT_EQ(exporter.exported, 0);
  // The counters run on through the test: the footer adds a reload but no export, and page 25 then
  // brings them to one export and two reloads.
  EXPECT_EQ(services.reloads, 1);

  ASSERT_TRUE(LocatePage(dm().tabWeb, 25));
  EXPECT_TRUE(RenderCurrentPage(false));
  EXPECT_EQ(exporter.exported, 1);
  EXPECT_NE(WebPage(25).find("<h1>My Page</h1>"), std::string::npos);
  EXPECT_EQ(services.reloads, 2);
}

TEST_F(BuildDrivers, ASiteWithoutItsTemplateBuildsWithEmptyFramesAndSaysSoOnce) {
  fs::remove(project + "template/site.ini");
  fs::remove(project + "template/noframes.html");
  // Without this, settings read from the template before its removal could still be served from
  // the cache.
  ClearSiteIniCache();
  EXPECT_TRUE(Build());
  int told = 0;
  for (const auto& message : sink.messages)
    told += message.text.find("The site template is missing (template/site.ini)") != std::string::npos;
  EXPECT_EQ(told, 1);
  // The missing template is reported but does not count as a failure: page 25 loses its mark as in
  // a normal build.
  EXPECT_FALSE(IsChanged(25));
}

// Inode and modification time of a file.
std::pair<ino_t, std::int64_t> FileIdentity(const std::string& path) {
  // Both values are needed: a file replaced by a new one gets another inode, and one rewritten in
  // place gets a new time. The time is in nanoseconds, so 2 s and 5 ns give 2000000005. A file
  // that cannot be read gives a pair of zeros.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {0, 0};
  return {info.st_ino, static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

class IncrementalBuild : public testing::BuildSite {};

TEST_F(IncrementalBuild, OneChangedPageIsTheOnlyPageFileWrittenAgain) {
  ASSERT_TRUE(Build());
  std::map<int, std::pair<ino_t, std::int64_t>> before;
  for (int id : kPageIds) {
    // Existence is asserted first, since two missing files would both give zeros and compare as
    // equal.
    ASSERT_TRUE(fs::exists(project + "web/" + PageFile(id))) << id;
    before[id] = FileIdentity(project + "web/" + PageFile(id));
  }
  SetPageText(25, "W_PAGE", "<p>changed text</p>");
  // The mark is set along with the text, because it is what selects the page for the second build.
  SetPageFlag(25, "W_CHANGED", true);

  ASSERT_TRUE(Build());
  EXPECT_NE(WebPage(25).find("changed text"), std::string::npos);
  // Page 25 must have a new identity and the other ten the old one; a file rewritten with the same
  // content would fail here too.
  for (int id : kPageIds) {
    if (id == 25)
      EXPECT_NE(FileIdentity(project + "web/" + PageFile(id)), before[id]);
    else
      EXPECT_EQ(FileIdentity(project + "web/" + PageFile(id)), before[id]) << id;
  }
}

}  // namespace
}  // namespace vlm
