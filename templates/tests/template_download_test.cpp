// Template styles fetched from a template server (PHP's built-in server on
// 127.0.0.1): the package unpacked into the store, the server's odd answers,
// the local shortcuts and the old text sizes.
#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/php_server.h"
#include "platform/zip/archive_writer.h"
#include "templates/core/download/http_file_get.h"
#include "templates/core/download/template_download.h"
#include "templates/core/download/text_style_sizes.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Fixture for fetching styles: members are built before SetUp, so the server is already running
// when its address goes into paths.ini, and the demo project is opened after that. Publish puts a
// package on the server, then Ensure asks for a style and leaves the answered names in t and s and
// the style's folder in folder. The sandbox, the server and the progress recorder are new for each
// test.
class TemplateDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    box.root.Write("app/data/paths.ini", "vlm_templateserver=" + server.Url("/") + "\r\n");
    project = box.OpenDemo();
  }

  // A package on the server from (entry name, bytes) pairs.
  void Publish(const std::string& templateName, const std::string& styleName,
               std::vector<std::pair<std::string, std::string>> entries) {
    // The server's side of the layout: template and style name under templates5, with the package
    // and its screenshot next to each other.
    const std::string folder = "templates5/" + templateName + "/" + styleName + "/";
    auto zip = zip::ArchiveWriter::Open(site / (folder + "template.zip"), nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The bytes are staged under the entry's index, so the entry name matters inside the archive
      // alone: "../../escaped.txt" as the second entry is staged as plain "1".
      const std::string source = staging.Write(std::to_string(i), entries[i].second);
      // A failed ASSERT leaves Publish but not the test that called it; that test is marked failed
      // and runs on.
      ASSERT_TRUE(zip->AddFile(source, entries[i].first, nullptr));
    }
    // Writing this empty file creates the style folder, so it has to come before Commit puts
    // template.zip there.
    site.Write(folder + ".keep", "");
    ASSERT_TRUE(zip->Commit({}, nullptr));
    // The screenshot lies beside the archive, not in it, so finding it in the store later shows
    // that it was fetched separately.
    site.Write(folder + "screenshot.jpg", "\xFF\xD8\xFF\xE0 JFIF shot");
  }

  // The names are copied into members because the call may replace them, with lower case or with
  // the default template. The result is no plain success flag: false comes back after a failed
  // download and also when a local copy serves, and true comes back for a package that was fetched
  // but refused at unpacking.
  bool Ensure(const std::string& templateName, const std::string& styleName, bool useLocalCopy = false) {
    t = templateName;
    s = styleName;
    return EnsureTemplateDownloaded(nullptr, useLocalCopy, t, s, folder);
  }

  testing::TemplateStoreSandbox box;
  testing::TempFolder site, staging;
  // Declared after site because it serves that folder; destruction runs in reverse, so the server
  // goes before the folder does.
  testing::PhpServer server{site.path(), VLM_FIXTURES_DIR "template_server.php"};
  testing::RecordingProgress bar;
  ScopedPort<Progress> barSlot{setProgress, bar};
  std::string project, t, s, folder;
};

TEST_F(TemplateDownload, UnpacksTheStyleIntoTheStore) {
  box.WriteServerList("alpha|v1|3|10412611|\r\n");
  Publish("alpha", "v2",
          {{"site.ini", "VERSION=3\r\n"},
           {"textstyles.ini",
            "FontSize0=9\r\nFontHeight0=12\r\nFontSize1=95\r\nFontSize8=8\r\nFontHeight8=11\r\n"
            "FontSize9=8\r\nFontSize10=7\r\n"},
           {"images/arrow.gif", "GIF89a"}});
  const std::string store = box.Store() + "alpha/v2/";
  // None of these three files is in the package. The old page and the old picture must go while
  // the style sheet stays, so the folder is cleared selectively, not emptied.
  box.root.Write(box.Rel(store + "old.html"), "stale page");
  box.root.Write(box.Rel(store + "images/stale.gif"), "stale picture");
  box.root.Write(box.Rel(store + "keep.css"), "kept");

  // Asked for in mixed case; the names come back in lower case, and the store folder uses them
  // that way.
  ASSERT_TRUE(Ensure("Alpha", "V2"));
  EXPECT_EQ(t + "/" + s, "alpha/v2");
  EXPECT_EQ(folder, store);
  EXPECT_FALSE(box.root.Exists(box.Rel(store + "old.html")));
  EXPECT_FALSE(box.root.Exists(box.Rel(store + "images/stale.gif")));
  EXPECT_FALSE(box.root.Exists(box.Rel(store + "template.zip")));
  EXPECT_EQ(box.root.Read(box.Rel(store + "keep.css")), "kept");
  EXPECT_EQ(box.root.Read(box.Rel(store + "images/arrow.gif")), "GIF89a");
  EXPECT_EQ(box.root.Read(box.Rel(store + "screenshot.jpg")), "\xFF\xD8\xFF\xE0 JFIF shot");
  // The unpacked sizes are enlarged on the way: FontSize0 goes from 9 to 11 and its height from 12
  // to 14, FontSize8 from 8 to 9 and its height from 11 to 12. FontSize1=95 and FontSize10=7 are
  // not old default sizes and stay.
  EXPECT_EQ(box.root.Read(box.Rel(store + "textstyles.ini")),
            "FontSize0=11\r\nFontHeight0=14\r\nFontSize1=95\r\nFontSize8=9\r\nFontHeight8=12\r\nFontSize9=9\r\n"
            "FontSize10=7\r\n");
  EXPECT_EQ(templateLists().userList, "alpha|v2|0|3|\r\n");
  // Downloading and unpacking each show a bar of their own, hence two captions here and two
  // closings below.
  EXPECT_EQ(bar.captions, (std::vector<std::string>{"Template Download", "Unpacking template"}));
  EXPECT_NE(std::find(bar.positions.begin(), bar.positions.end(), 100), bar.positions.end());
  EXPECT_EQ(bar.closed, 2);
  EXPECT_TRUE(box.messages.messages.empty());
}

TEST_F(TemplateDownload, FailuresLeaveTheStyleFolderAlone) {
  site.Write("templates5/gone/v1/template.zip", "this package is missing on the server");
  struct Row {
    std::string templateName, message;
  };
  for (const Row& row : {Row{"gone", "Template not available!"}, Row{"login", "Template could not be downloaded [1]"},
                         Row{"asjpeg", "Template could not be downloaded [4]"},
                         Row{"nowhere", "Template could not be downloaded [5]"}}) {
    // The marker gives the folder exactly one entry; a count of 1 after the failure means nothing
    // was cleared out and nothing was added.
    box.root.Write(box.Rel(box.Store() + row.templateName + "/v1/marker.txt"), "old");
    // All rows share one recorder, so without this a message from an earlier row could satisfy the
    // check.
    box.messages.messages.clear();
    EXPECT_FALSE(Ensure(row.templateName, "v1")) << row.templateName;
    EXPECT_TRUE(box.messages.Contains(row.message)) << row.templateName;
    EXPECT_EQ(testing::EntryCount(box.Store() + row.templateName + "/v1/"), 1) << row.templateName;
  }
  EXPECT_TRUE(box.root.Exists("app/temp/template.jpg")) << "a picture answer is stored as one";
}

TEST_F(TemplateDownload, StylesOffTheListComeFromLocalCopies) {
  box.WriteServerList("alpha|v1|3|10412611|\r\n");
  box.AddStyle("local", "v1");
  EXPECT_FALSE(Ensure("local", "v1", true)) << "the store holds it";
  EXPECT_EQ(folder, box.Store() + "local/v1/");

  // The store has no "mine" style, so the project's own template folder is the next source, and
  // its files are copied into the store under the requested name.
  box.root.Write(box.Rel(project + "template/site.ini"), "VERSION=2\r\n");
  box.root.Write(box.Rel(project + "template/textstyles.ini"), "FontSize0=11\r\n");
  EXPECT_FALSE(Ensure("mine", "v1", true));
  EXPECT_EQ(box.root.Read(box.Rel(box.Store() + "mine/v1/site.ini")), "VERSION=2\r\n") << "seeded from the project";

  box.AddStyle("vandel21", "v4");
  // With the project's template gone, "other" has neither a store copy nor a source to seed from.
  // The default style was added above so that there is something to fall back on.
  std::filesystem::remove_all(project + "template");
  EXPECT_FALSE(Ensure("other", "v1", true));
  EXPECT_EQ(t + "/" + s, "vandel21/v4") << "no copy anywhere: the default template";
  EXPECT_EQ(folder, box.Store() + "vandel21/v4/");
  EXPECT_TRUE(bar.captions.empty()) << "nothing was fetched";
}

TEST_F(TemplateDownload, PackagesCannotWriteOutsideTheirStyleFolder) {
  box.WriteServerList("alpha|v1|3|10412611|\r\n");
  // Two levels up from alpha/v3 is the webtemplates folder itself, where the next check looks. The
  // harmless site.ini comes first in the archive and must be absent too, so one bad name stops the
  // whole package.
  Publish("alpha", "v3", {{"site.ini", "VERSION=1\r\n"}, {"../../escaped.txt", "out"}});
  EXPECT_TRUE(Ensure("alpha", "v3"));
  EXPECT_FALSE(box.root.Exists("app/webtemplates/escaped.txt"));
  EXPECT_FALSE(box.root.Exists(box.Rel(box.Store() + "alpha/v3/site.ini"))) << "nothing of it was unpacked";
  EXPECT_TRUE(box.messages.Contains("could write outside the destination folder"));
}

TEST_F(TemplateDownload, FileRequestsReportStatusAndProgress) {
  site.Write("big.bin", std::string(300000, 'x'));
  std::vector<int> seen;
  std::string saved;
  // The same request is reused for all three calls below, with just the address and the stop
  // callback changed between them.
  HttpFileRequest request{
      server.Url("/big.bin"), box.App() + "temp/sub/big.bin", true, [&](int percent) { seen.push_back(percent); }, {}};
  // The result is 0 for success, the HTTP status when the server refuses, and -1 when the caller
  // stops the transfer.
  EXPECT_EQ(HttpGetToFile(request, &saved), 0);
  EXPECT_EQ(saved, request.fileName);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 100);

  // The file name still points at the finished first download, so its absence afterwards shows
  // that the old file is removed even when the request fails.
  request.url = server.Url("/nothing");
  EXPECT_EQ(HttpGetToFile(request), 404);
  EXPECT_FALSE(box.root.Exists("app/temp/sub/big.bin")) << "deleted first, nothing written";

  // Back to an address that worked, so the -1 can come from the stop callback alone.
  request.url = server.Url("/big.bin");
  request.stopRequested = [] { return true; };
  EXPECT_EQ(HttpGetToFile(request), -1);
}

TEST(TextStyleSizes, OldSizesGrowGroupByGroup) {
  EXPECT_EQ(EnlargeOldTextStyleSizes("FontSize0=11\r\nFontSize8=9\r\n"), "FontSize0=11\r\nFontSize8=9\r\n")
      << "current sizes stay";
  // Styles 8 and 15 go from 8 to 9, styles 16 and 23 from 12 to 15, and style 40 from 20 to 24.
  // Heights are matched separately: 10 becomes 12 and 16 becomes 20, but the 17 of style 23 is no
  // old default and stays although its size grows.
  EXPECT_EQ(EnlargeOldTextStyleSizes("FontSize8=8\r\nFontHeight8=10\r\nFontSize15=8\r\nFontSize16=12\r\n"
                                     "FontHeight16=16\r\nFontSize23=12\r\nFontHeight23=17\r\nFontSize40=20"),
            "FontSize8=9\r\nFontHeight8=12\r\nFontSize15=9\r\nFontSize16=15\r\nFontHeight16=20\r\nFontSize23=15\r\n"
            "FontHeight23=17\r\nFontSize40=24");
}

}  // namespace
}  // namespace vlm
