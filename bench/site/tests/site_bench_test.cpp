// The build benchmark's own parts: the synthetic site generator (the same
// site every time, with the counts each size promises, a change that touches
// one page only) and the output normaliser of the correctness guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "bench/site/hugo_site.h"
#include "bench/site/output_normaliser.h"
#include "bench/site/site_model.h"
#include "bench/site/vellomar_site.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/dataset_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm::bench {
namespace {

namespace fs = std::filesystem;

// Every regular file below `folder` by relative path, with its bytes.
std::map<std::string, std::string> TreeFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Folders themselves are skipped, so two trees that differ only by an empty folder compare
  // equal. Paths are taken relative to the root, which lets trees in different temporary folders
  // be compared as whole maps.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] = testing::ReadFileBytes(entry.path().string());
  return files;
}

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. An unknown name is therefore recorded as a failure and the caller
// carries on with the size as FindSiteSize left it.
SiteSize Size(const std::string& name) {
  SiteSize size;
  EXPECT_TRUE(FindSiteSize(name, size)) << name;
  return size;
}

void Generate(const SiteSize& size, const std::string& out) {
  // The project has to be written first, since the Hugo site is given the images folder that this
  // call fills. The paths are joined without a separator, so out must end with "/".
  WriteVellomarSite(size, VLM_SAMPLE_PROJECT, out + "vellomar/site/");
  WriteHugoSite(size, out + "vellomar/site/images", out + "hugo/");
}

// Looks the column up by name on each call. A missing column and a value that is not text both
// come back as an empty string, so a caller cannot tell them apart from an empty field.
std::string Text(const TableContents& table, const std::vector<Value>& row, const std::string& column) {
  for (std::size_t c = 0; c < table.fields.size(); ++c)
    if (table.fields[c].name == column && row[c].AsTextPtr()) return *row[c].AsTextPtr();
  return "";
}

// Adds one for each marker word ("vbmark" and digits) the text holds, however often.
void CountMarkers(const std::string& text, std::map<std::string, int>& counts) {
  // The set folds repeats within one text, so a page that uses its marker several times still adds
  // one. A text with vbmark12, vbmark12 and vbmark3 raises the counts of vbmark12 and vbmark3 by
  // one each.
  std::set<std::string> found;
  for (std::size_t at = 0; (at = text.find("vbmark", at)) != std::string::npos;) {
    // Skips the six letters of "vbmark" and then takes all the digits, so vbmark1 is not counted
    // inside vbmark12.
    std::size_t end = at + 6;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    found.insert(text.substr(at, end - at));
    at = end;
  }
  for (const std::string& marker : found) ++counts[marker];
}

TEST(SiteGenerator, SizesGiveTheirPagesLanguagesFootersAndOneMarkerEach) {
  const struct {
    const char* size;
    int pages, languages;
  } cases[] = {{"small", 50, 1}, {"medium", 1500, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    testing::TempFolder tmp;
    const SiteSize size = Size(c.size);
    // These are ASSERTs because the per-language check below divides by these numbers: the medium
    // site's 1500 pages in 3 languages must give 500 each.
    ASSERT_EQ(size.pagesPerLanguage * size.languages, c.pages);
    ASSERT_EQ(size.languages, c.languages);
    Generate(size, tmp.path());

    const TableContents table = ReadDataSetFile(tmp / "vellomar/site/Web.xml");
    std::map<std::string, int> pagesPerLanguage;
    int footers = 0, others = 0;
    std::map<std::string, int> markerRows;
    for (const RowValues& row : table.rows) {
      // The special page id tells the kinds of row apart: footers are written as "footer_" plus
      // the language code, and pages as "page-" plus their id. What has neither prefix is counted
      // in others, which must come to the single intro row copied from the sample.
      const std::string special = Text(table, *row, "W_SPECIALPAGEID");
      if (special.starts_with("footer_"))
        ++footers;
      else if (special.starts_with("page-"))
        ++pagesPerLanguage[Text(table, *row, "W_LANGUAGE")];
      else
        ++others;
    }
    EXPECT_EQ(footers, c.languages);
    EXPECT_EQ(others, 1) << "the intro";
    ASSERT_EQ(pagesPerLanguage.size(), std::size_t(c.languages));
    for (const auto& [language, count] : pagesPerLanguage) EXPECT_EQ(count, c.pages / c.languages) << language;

    // Each page's marker word is in its own stored page and its own Markdown file only.
    std::map<std::string, int> inRows, inFiles;
    int markdownFiles = 0;
    for (const RowValues& row : table.rows) CountMarkers(Text(table, *row, "W_PAGE"), inRows);
    for (const auto& entry : fs::recursive_directory_iterator(tmp / "hugo/content"))
      if (entry.path().extension() == ".md") {
        ++markdownFiles;
        CountMarkers(testing::ReadFileBytes(entry.path().string()), inFiles);
      }
    EXPECT_EQ(markdownFiles, c.pages);
    // The expected result for both outputs: each marker of each language with a count of one.
    std::map<std::string, int> once;
    for (int l = 0; l < size.languages; ++l)
      for (const SitePage& page : SitePages(size, l)) once[page.marker] = 1;
    // Two pages with the same marker would share a map key, so a full-sized map proves that the
    // markers are unique across languages too.
    ASSERT_EQ(once.size(), std::size_t(c.pages));
    // Comparing whole maps catches three errors at once: a marker that is missing, one that turns
    // up in a second page (count 2), and one that no page owns.
    EXPECT_TRUE(inRows == once);
    EXPECT_TRUE(inFiles == once);
  }
}

TEST(SiteGenerator, WritesTheSameBytesEveryTimeAndAChangeTouchesOnePage) {
  const SiteSize size = Size("small");
  testing::TempFolder first, second;
  Generate(size, first.path());
  Generate(size, second.path());
  // Taken before the change below, because that change is made in this same folder.
  const auto before = TreeFiles(first.path());
  EXPECT_TRUE(before == TreeFiles(second.path()));

  const int middle = size.pagesPerLanguage / 2;
  ChangeVellomarPage(size, first / "vellomar/site/", middle);
  ChangeHugoPage(size, first / "hugo/", middle);
  const auto after = TreeFiles(first.path());
  std::set<std::string> changed;
  // A file that is new after the change makes at() throw and fails the test, and the size
  // comparison below catches one that has gone.
  for (const auto& [name, bytes] : after)
    if (before.at(name) != bytes) changed.insert(name);
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(changed.size(), 2u) << "Web.xml and one Markdown file";
  EXPECT_TRUE(changed.contains("vellomar/site/Web.xml"));

  // Parsed from the bytes already in memory, since the old table no longer exists on disk.
  const TableContents old = ReadPacket(before.at("vellomar/site/Web.xml"));
  const TableContents now = ReadPacket(after.at("vellomar/site/Web.xml"));
  // Equal row counts are asserted because the loop uses one index for both tables.
  ASSERT_EQ(old.rows.size(), now.rows.size());
  const SitePage& page = SitePages(size, 0)[middle];
  for (std::size_t r = 0; r < now.rows.size(); ++r) {
    const bool isPage = Text(now, *now.rows[r], "W_SPECIALPAGEID") == "page-" + std::to_string(page.id);
    EXPECT_EQ(*old.rows[r] != *now.rows[r], isPage) << "row " << r;
  }
  // Page numbers start at 0, so the page count is the first number out of range. The number is
  // checked before any file is opened.
  EXPECT_THROW(ChangeVellomarPage(size, first / "vellomar/site/", size.pagesPerLanguage), std::exception);
}

TEST(OutputNormaliser, RemovesStampsDateTagsLastmodAndProjectIdOnly) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"<link href=\"a.css?d=20261214T2301\">", "<link href=\"a.css\">"},
      {"x.js?d=1 y.js?d=ab9Z;", "x.js y.js;"},
      {"?d= ?d=- ?d", "?d= ?d=- ?d"},  // no stamp after the sign
      {"<head><meta name=\"date\" content=\"2026-12-14\"><title>", "<head><title>"},
      {"<meta name=\"description\" content=\"d\">", "<meta name=\"description\" content=\"d\">"},
      {"<meta name=\"date\" content=\"open", "<meta name=\"date\" content=\"open"},
      {"<url><lastmod>2026-12-14</lastmod></url>", "<url></url>"},
      {"<lastmod>a<b></lastmod>", "<lastmod>a<b></lastmod>"},
      {"<lastmod>\n</lastmod>", "<lastmod>\n</lastmod>"},  // within one line only
      {"a\r\nb?d=9\n\nc", "a\r\nb\n\nc"},
      {"$f->project_id='463716561591551';", "$f->project_id='';"},
      {"$f->project_id='12", "$f->project_id='12"},
      {"$f->internal_id=1;", "$f->internal_id=1;"},
      {"", ""},
  };
  // The cases pair each removal with a near miss that must stay whole, such as an unclosed tag or
  // an empty stamp. In "x.js?d=1 y.js?d=ab9Z;" both stamps go, and the space and the semicolon
  // that end them stay.
  for (const auto& c : cases) EXPECT_EQ(NormaliseOutput(c.in), c.out) << c.in;
}

TEST(OutputNormaliser, TreeHashSeesFilesAndBytesButNotStamps) {
  testing::TempFolder a, b;
  a.Write("index.html", "<a href=\"s.css?d=1\">x</a>\n");
  a.Write("en/page-2.html", "two");
  b.Write("index.html", "<a href=\"s.css?d=2\">x</a>\n");
  b.Write("en/page-2.html", "two");
  // The value the guard's golden files were first written with (find | sort, sed, sha256sum).
  EXPECT_EQ(NormalisedTreeHash(a.path()), "3008f52ea8d2341a11587ef79a582c651f2c48387700fe66dfdca0f02a93ecbf");
  EXPECT_EQ(NormalisedTreeHash(a.path()), NormalisedTreeHash(b.path()));
  // One letter changes case and the length stays the same, so only a hash of the bytes themselves
  // can tell.
  b.Write("en/page-2.html", "twO");
  EXPECT_NE(NormalisedTreeHash(a.path()), NormalisedTreeHash(b.path()));
  // The text is put back before the rename, so the next comparison differs in the path alone.
  b.Write("en/page-2.html", "two");
  fs::rename(b / "en/page-2.html", b / "en/page-3.html");
  EXPECT_NE(NormalisedTreeHash(a.path()), NormalisedTreeHash(b.path()));
  // Now the second tree has one file fewer, and the file it keeps still matches.
  fs::remove(b / "en/page-3.html");
  EXPECT_NE(NormalisedTreeHash(a.path()), NormalisedTreeHash(b.path()));
}

}  // namespace
}  // namespace vlm::bench
