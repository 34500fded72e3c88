// Filling the upload list: the scan with its exclusions, the order, the
// comparison with the history and the list commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/text/search/text_replace.h"

#include "foundation/testing/fakes.h"
#include "generation/core/upload/upload_filter.h"
#include "publishing/core/upload/upload_order.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/tests/publish_site.h"

namespace vlm {
namespace {

using testing::ListedSite;
using Paths = std::vector<std::string>;

// Keeps the session's own order, so comparing the result with a literal list checks the order of
// the rows as well as which files are listed.
Paths ListedPaths(const UploadSession& session) {
  Paths paths;
  for (const FUploadEntry& entry : session.entries()) paths.push_back(entry.path);
  return paths;
}

TEST(UploadListTest, ScanSkipsProgramFilesAndArchivedPagesInItsOrder) {
  ListedSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  UploadSession& session = site.session;
  EXPECT_EQ(ListedPaths(session),
            (Paths{"index.html", "b.html", "a.html", "css/y.css", "img/x.png", "vlm_data/1.vlm.php"}));
  EXPECT_EQ(session.summary(), "6 Files - 0.00 Mb, Data: 0");
  EXPECT_EQ(site.view.panels[kPanelStep], "6 Files - 0.00 Mb, Data: 0");
  EXPECT_EQ(session.historyFile(), site.Folder() + "webupload_dir.txt");

  // The ban matches whatever the case of the letters and covers only the folder at the root of the
  // site: images/p.png drops out, while gallery/images/q.png stays.
  site.box.root.Write("app/data/Site/banned_directories.txt", "Images\r\n");
  site.WriteWeb("images/p.png", "p");
  site.WriteWeb("gallery/images/q.png", "q");
  site.WriteWeb("docs/a.in", "x");    // the extension test is a substring test
  site.WriteWeb("docs/README", "x");  // no extension: sent
  // The ban and the new files were written after the site was opened, so the list has to be filled
  // again before it is read.
  session.PrepareTarget("", "", false);
  const Paths listed = ListedPaths(session);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "gallery/images/q.png"), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "images/p.png"), 0);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "docs/a.in"), 0);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "docs/README"), 1);
}

// Folder names are compared without regard to case: by byte value "Css/z.css" would come before
// "css/y.css", but here y precedes z. Files in the root come first and run backwards, b before a.
TEST(UploadListTest, OrderIsRootFilesDescendingThenFoldersAscending) {
  Paths lines = {"img/x.png|1|", "b.html|1|", "css/y.css|1|", "a.html|1|", "A.html|1|", "Css/z.css|1|"};
  SortUploadList(lines);
  EXPECT_EQ(lines, (Paths{"b.html|1|", "a.html|1|", "A.html|1|", "css/y.css|1|", "Css/z.css|1|", "img/x.png|1|"}));
}

TEST(UploadListTest, HistoryDecidesWhatIsListedAgain) {
  ListedSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  UploadSession& session = site.session;
  // Everything recorded as sent, written with "\" as older histories are.
  std::string history;
  // The session's own lines serve as the history, so a file counts as sent only if its path
  // matches with either kind of slash.
  for (const std::string& line : session.uploadList()) history += ReplaceAll(line, "/", "\\") + "\r\n";
  site.box.root.Write("app/data/Site/webupload_dir.txt", history);
  session.PrepareTarget("", "", false);
  EXPECT_EQ(ListedPaths(session), Paths{});
  EXPECT_EQ(session.summary(), "No Files To Upload");

  site.Touch("a.html");
  site.Touch("vlm_data/1.vlm.php");  // a data file the target holds is not sent again
  session.PrepareTarget("", "", false);
  EXPECT_EQ(ListedPaths(session), Paths{"a.html"});

  // Sending everything ignores the history for ordinary files, so the four unchanged ones return
  // beside a.html. The data file stays out even though it was touched above.
  session.uploadKind = kUploadAll;
  session.PrepareTarget("", "", false);
  EXPECT_EQ(ListedPaths(session), (Paths{"index.html", "b.html", "a.html", "css/y.css", "img/x.png"}));
}

TEST(UploadListTest, AppliedUncheckedRowWaitsForItsFileToChange) {
  ListedSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  UploadSession& session = site.session;
  // Rows count from zero in list order: index.html is 0, b.html 1, a.html 2.
  session.ToggleRow(2);  // a.html
  EXPECT_TRUE(session.applyVisible());
  // Applying drops the unchecked row from the list and writes its line to the history, which is
  // why a later fill leaves the file out until it changes.
  session.Apply();
  EXPECT_FALSE(session.applyVisible());
  EXPECT_EQ(ListedPaths(session), (Paths{"index.html", "b.html", "css/y.css", "img/x.png", "vlm_data/1.vlm.php"}));
  EXPECT_NE(site.Read("webupload_dir.txt").find("a.html|"), std::string::npos);
  site.Touch("a.html");
  session.PrepareTarget("", "", false);
  EXPECT_EQ(ListedPaths(session).at(2), "a.html");

  // The answers are used up in turn: the first call is refused and must leave all six rows, the
  // second is confirmed and empties the list.
  testing::ScriptedPrompter answers({mrNo, mrYes});
  EXPECT_FALSE(session.MarkAllAsSent());
  EXPECT_EQ(session.entries().size(), 6u);
  EXPECT_TRUE(session.MarkAllAsSent());
  EXPECT_TRUE(session.entries().empty());
  EXPECT_EQ(answers.asked.at(0).text, "Are you sure all files are already uploaded?");
}

// "|" separates the fields of a history line, so a path containing it could not be read back
// whole. The tab in the second name is refused as well, and both files share one message.
TEST(UploadListTest, NamesAHistoryLineCannotHoldAreReportedOnce) {
  ListedSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  site.WriteWeb("a|b.html", "x");
  site.WriteWeb("tab\there.html", "x");
  // Messages from opening the site are cleared first, because the test counts exactly one
  // afterwards.
  site.box.messages.messages.clear();
  site.session.PrepareTarget("", "", false);
  EXPECT_EQ(site.session.entries().size(), 6u);
  ASSERT_EQ(site.box.messages.messages.size(), 1u);
  EXPECT_TRUE(site.box.messages.Contains("2 file(s) cannot be uploaded"));
}

}  // namespace
}  // namespace vlm
