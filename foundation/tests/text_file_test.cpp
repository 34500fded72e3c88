// Whole 8-bit text files: line breaks, missing and unreadable files, the
// compare-before-write of generated pages, and the small file helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

TEST(TextFile, LoadEndsEveryLineWithCrLf) {
  testing::TempFolder tmp;
  struct Row {
    std::string bytes, text;
  };
  // A lone CR, a lone LF and a CRLF each count as one break, and blank lines stay. A last line
  // without a break gets one, but an empty file stays empty instead of becoming one blank line.
  for (const Row& row : {Row{"a\nb", "a\r\nb\r\n"}, Row{"a\r\n\r\nb\r", "a\r\n\r\nb\r\n"}, Row{"a\rb\n", "a\r\nb\r\n"},
                         Row{"", ""}, Row{"\n", "\r\n"}}) {
    tmp.Write("f.txt", row.bytes);
    EXPECT_EQ(LoadTextFile(tmp / "f.txt"), row.text) << row.bytes;
  }
}

// Texts that already have CRLF lines are kept as they are; a lone CR or LF
// anywhere, also at the edges of the blocks the check reads, must be mended.
TEST(TextFile, ALoneBreakAnywhereInACrLfTextIsMended) {
  const std::string crlf = "ab\r\ncd\r\nefghijk\r\n\r\nlmnopqrstuv\r\nw\r\n";
  auto allCrLf = [](const std::string& text) {
    // Each position must agree on two things: a CR here and an LF next. A CR without its LF fails,
    // and so does an LF that follows some other character.
    for (std::size_t i = 0; i < text.size(); ++i)
      if ((text[i] == '\r') != (i + 1 < text.size() && text[i + 1] == '\n')) return false;
    return text.empty() || text.ends_with("\r\n");
  };
  EXPECT_EQ(WithCrLfLines(crlf), crlf);
  for (std::size_t at = 0; at <= crlf.size(); ++at)
    for (const char* lone : {"\r", "\n"}) {
      // The break also lands between the CR and LF of a pair and, as `at` reaches the size, after
      // the last one.
      const std::string text = std::string(crlf).insert(at, lone);
      const std::string mended = WithCrLfLines(text);
      EXPECT_TRUE(allCrLf(mended)) << "lone " << (*lone == '\r' ? "CR" : "LF") << " at " << at;
      // The lone break must become a line end of its own and not merge with a neighbour: a CR put
      // in at 2 makes "ab\r\r\ncd", which is mended to "ab\r\n\r\ncd", one LF more than before.
      EXPECT_EQ(std::count(mended.begin(), mended.end(), '\n'), std::count(crlf.begin(), crlf.end(), '\n') + 1);
    }
}

TEST(TextFile, MissingAndUnreadableFilesAreToldApart) {
  testing::TempFolder tmp;
  // Starts as true, so the check below shows that the call itself clears it.
  bool failed = true;
  EXPECT_EQ(LoadTextFile(tmp / "none.txt"), "");
  EXPECT_EQ(TryLoadTextFile(tmp / "none.txt", failed), "");
  EXPECT_FALSE(failed);

  // A folder under the file's name stands for something that exists but cannot be read as a file.
  fs::create_directory(tmp / "dir.txt");
  EXPECT_THROW(LoadTextFile(tmp / "dir.txt"), FileError);
  EXPECT_EQ(TryLoadTextFile(tmp / "dir.txt", failed), "");
  EXPECT_TRUE(failed);
  // Unlike the text load, the binary load treats a missing file as an error.
  EXPECT_THROW(LoadBinaryFile(tmp / "none.txt"), FileError);

  tmp.Write("Page.R00.ini", "a=1");
  EXPECT_EQ(LoadTextFileNoCase(tmp / "page.r00.ini"), "a=1\r\n");
  EXPECT_EQ(LoadTextFileNoCase(tmp / "none.txt"), "");
  // The any-case load does not tell the two apart: a folder gives empty text as well.
  EXPECT_EQ(LoadTextFileNoCase(tmp / "dir.txt"), "");
}

TEST(TextFile, SaveCreatesFoldersAndWritesCrLfLines) {
  testing::TempFolder tmp;
  SaveTextFile(tmp / "a/b/page.txt", "one\ntwo");
  EXPECT_EQ(tmp.Read("a/b/page.txt"), "one\r\ntwo\r\n");
  SaveTextFile(tmp / "a/b/page.txt", "");
  EXPECT_TRUE(tmp.Exists("a/b/page.txt"));
  EXPECT_EQ(tmp.Read("a/b/page.txt"), "");
  // page.txt is a file, so the folder this path needs cannot be created.
  EXPECT_THROW(SaveTextFile(tmp / "a/b/page.txt/x.txt", "x"), FileError);
}

// Each test starts with a saved page whose time lies two days back. A rewrite gives the file a
// current time, so comparing with stamp_ shows whether it was written, even when the bytes would
// be the same.
class SaveIfChanged : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "page_dated.html");
    file_ = tmp_.Write("web/about.html", page_);
    fs::last_write_time(file_, fs::last_write_time(file_) - std::chrono::hours(48));
    // Read back instead of computed, as the file system may round the time it stores.
    stamp_ = fs::last_write_time(file_);
  }
  // Replaces the first occurrence only. `from` must occur in the text: otherwise find gives npos
  // and replace throws std::out_of_range, so a fixture without the expected text fails the test.
  static std::string Replace(std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  }
  testing::TempFolder tmp_;
  std::string page_, file_;
  fs::file_time_type stamp_;
};

TEST_F(SaveIfChanged, DateTagsAndTrailingBlankLinesAreNoChange) {
  const std::string newDate = Replace(page_, "2024-05-01T10:00:00+02:00", "2025-01-09T08:30:00+01:00");
  const std::string bothNew = Replace(newDate, "Wed, 01 May 2024", "Thu, 09 Jan 2025");
  for (const std::string& text : {page_, newDate, bothNew, page_ + "\r\n\r\n", Replace(page_, "\r\n", "\n")}) {
    EXPECT_FALSE(SaveTextFileIfChanged(file_, text, true));
  }
  EXPECT_EQ(fs::last_write_time(file_), stamp_);
  EXPECT_EQ(testing::ReadFileBytes(file_), page_);

  // With false as the last argument the date tags count, so the text skipped above is now written.
  EXPECT_TRUE(SaveTextFileIfChanged(file_, newDate, false));
  EXPECT_EQ(testing::ReadFileBytes(file_), newDate);
}

TEST_F(SaveIfChanged, ARealChangeIsWrittenAndANewFileCreated) {
  const std::string changed = Replace(page_, "We build things.", "We build houses.");
  EXPECT_TRUE(SaveTextFileIfChanged(file_, changed, true));
  EXPECT_EQ(testing::ReadFileBytes(file_), changed);
  EXPECT_NE(fs::last_write_time(file_), stamp_);

  EXPECT_TRUE(SaveTextFileIfChanged(tmp_ / "web/new/index.html", "<p>x</p>", true));
  EXPECT_EQ(tmp_.Read("web/new/index.html"), "<p>x</p>\r\n");
  // about.html and the folder "new": a temporary file left behind in web would make it three.
  EXPECT_EQ(testing::EntryCount(tmp_ / "web"), 2);
}

// Files of many read pieces: a change in the last byte, one byte more or
// less, are changes; the same bytes are none.
TEST_F(SaveIfChanged, LargeFilesAreComparedToTheirLastByte) {
  std::string index;
  for (int line = 0; index.size() < 300'000; ++line) index += "Page " + std::to_string(line) + "|../p.html|\r\n";
  const std::string file = tmp_.Write("sitemap.ini", index);
  fs::last_write_time(file, stamp_);
  EXPECT_FALSE(SaveTextFileIfChanged(file, index, false));
  EXPECT_EQ(fs::last_write_time(file), stamp_);
  std::string lastChanged = index;
  // The last two bytes are the CRLF, so this changes the last character of the last line.
  lastChanged[lastChanged.size() - 3] = 'X';
  // Cuts just after a line end at least 65534 bytes before the end, so the text is still made of
  // whole lines.
  const std::string shorter = index.substr(0, index.rfind("\r\n", index.size() - 65536) + 2);
  // Each pass compares with what the pass before wrote. When `shorter` comes, the file starts with
  // exactly its bytes and goes on, so a comparison that stops at the end of the new text would
  // miss the change.
  for (const std::string& changed : {lastChanged, index + "x\r\n", shorter}) {
    EXPECT_TRUE(SaveTextFileIfChanged(file, changed, false));
    EXPECT_EQ(testing::ReadFileBytes(file), changed);
  }
}

TEST_F(SaveIfChanged, FailedWritesReturnFalseWithTheMessage) {
  testing::RecordingSink sink;
  // Two ways to fail: a folder stands where the file should go, and a plain file stands where the
  // path needs a folder. They give different messages.
  fs::create_directory(tmp_ / "web/folder.html");
  tmp_.Write("web/plain", "x");
  EXPECT_FALSE(SaveTextFileIfChanged(tmp_ / "web/folder.html", "<p>x</p>", true));
  EXPECT_FALSE(SaveTextFileIfChanged(tmp_ / "web/plain/index.html", "<p>x</p>", true));
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].text, "Cannot delete, file (" + tmp_ / "web/folder.html" + ") is locked!");
  EXPECT_EQ(sink.messages[1].text, "Cannot save, file (" + tmp_ / "web/plain/index.html" + ") is locked!");
  // about.html, folder.html and plain: the failed writes leave no other file behind.
  EXPECT_EQ(testing::EntryCount(tmp_ / "web"), 3);
  EXPECT_EQ(testing::EntryCount(tmp_ / "web/folder.html"), 0);
}

TEST(TextFile, BinaryLoadComparesRawBytes) {
  testing::TempFolder tmp;
  // Written as decimal numbers without a gap, both files would read "123"; only the raw bytes tell
  // them apart.
  tmp.Write("a", std::string("\x01\x17", 2));  // 1, 23
  tmp.Write("b", std::string("\x0c\x03", 2));  // 12, 3
  EXPECT_NE(LoadBinaryFile(tmp / "a"), LoadBinaryFile(tmp / "b"));
  EXPECT_EQ(LoadBinaryFile(tmp / "a"), std::string("\x01\x17", 2));

  std::ostringstream out;
  WriteStringToStream(out, "abc");
  EXPECT_EQ(out.str(), "abc");
  tmp.Write("c.txt", "Hello World");
  EXPECT_TRUE(FileContainsText("WORLD", tmp / "c.txt"));
  EXPECT_FALSE(FileContainsText("mars", tmp / "c.txt"));
}

TEST(TextFile, RandomLinesNeverPickTheLastLine) {
  testing::TempFolder tmp;
  tmp.Write("ipsum.txt", "one\r\ntwo\r\nthree\r\nlast");
  tmp.Write("single.txt", "only");
  tmp.Write("empty.txt", "");
  SeedRandomLines(7);
  // With 60 picks from three lines, each is all but certain to turn up, and the fixed seed makes
  // the outcome repeatable.
  const std::string text = GetRandomLines(tmp / "ipsum.txt", 60, true);
  std::set<std::string> seen;
  for (const std::string& line : SplitTextLines(text))
    if (!line.empty()) seen.insert(line);
  EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));
  EXPECT_EQ(text.substr(0, 2), "\r\n");

  // A file's only line is picked although it is also the last. With true, each pick has a CRLF
  // before and after it; with false, the picks are simply joined.
  EXPECT_EQ(GetRandomLines(tmp / "single.txt", 2, true), "\r\nonly\r\n\r\nonly\r\n");
  EXPECT_EQ(GetRandomLines(tmp / "single.txt", 2, false), "onlyonly");
  EXPECT_EQ(GetRandomLines(tmp / "empty.txt", 3, true), "");
  EXPECT_THROW(GetRandomLines(tmp / "none.txt", 1, true), FileError);

  SeedRandomLines(11);
  const std::string first = GetRandomLines(tmp / "ipsum.txt", 10, false);
  SeedRandomLines(11);
  EXPECT_EQ(GetRandomLines(tmp / "ipsum.txt", 10, false), first);
}

}  // namespace
}  // namespace vlm
