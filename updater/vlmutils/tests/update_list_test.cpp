// The update list and package line formats.
#include <gtest/gtest.h>

#include "updater/vlmutils/core/update_list.h"

namespace vlm::update {
namespace {

TEST(PackageLine, ReadsNameVersionSizeAndCheckValue) {
  struct Row {
    std::string line;
    std::string name;
    std::int64_t size;
    std::string sha;
  };
  // The fields are name, version, size and check value, separated by bars. A size that cannot be
  // read becomes 0 instead of kAnySize, so a damaged line can never accept just any file. The
  // check value is turned to lower case for later comparison.
  const Row rows[] = {
      {"vellomar.zip|4.1.0.99|260042|", "vellomar.zip", 260042, ""},
      {"side.zip|1|-1|", "side.zip", kAnySize, ""},
      {"side.zip|1||", "side.zip", 0, ""},      // empty size: no file matches
      {"side.zip|1|12kb|", "side.zip", 0, ""},  // not a number either
      {"side.zip|1|5|ABCDEF|", "side.zip", 5, "abcdef"},
      {"bare.zip", "bare.zip", 0, ""},
  };
  for (const Row& r : rows) {
    const PackageLine p = ParsePackageLine(r.line);
    // The line is kept exactly as it came, because that text is what the installed list records
    // and later runs compare.
    EXPECT_EQ(p.line, r.line);
    EXPECT_EQ(p.name, r.name) << r.line;
    EXPECT_EQ(p.size, r.size) << r.line;
    EXPECT_EQ(p.sha256, r.sha) << r.line;
  }
}

TEST(PackageLine, MatchesBySizeAndCheckValue) {
  // MatchesPackage takes the digest as a function, so a fixed one serves here and no file is
  // needed.
  auto digest = [] { return std::string("abc"); };
  struct Row {
    std::string line;
    std::int64_t fileSize;
    bool matches;
  };
  // Size -1 accepts 7 bytes but not an empty file, and a blank size reads as 0, which 7 does not
  // equal. A check value must match in addition to the size: abd fails although 7 is right, while
  // ABC passes because parsing lowers it to abc.
  const Row rows[] = {
      {"a.zip|1|-1|", 7, true}, {"a.zip|1|-1|", 0, false},   {"a.zip|1|7|", 7, true},      {"a.zip|1|7|", 8, false},
      {"a.zip|1||", 7, false},  {"a.zip|1|7|abc|", 7, true}, {"a.zip|1|7|abd|", 7, false}, {"a.zip|1|-1|ABC|", 9, true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(MatchesPackage(ParsePackageLine(r.line), r.fileSize, digest), r.matches) << r.line;
}

TEST(UpdateList, TakesOutMirrorsAndMessage) {
  // Markers count in any letter case, as [end] shows. The message block sits between packages on
  // purpose: side.zip after it must still be read as a package.
  const std::string text =
      "[URL]\r\nhttps://mirror.one/\r\nhttps://mirror.two/\r\n[end]\r\n"
      "vellomar.zip|4.1.0.99|100|\r\n\r\n"
      "[END_MESSAGE]\r\nNew features.\r\nafter restart should be: 4.1.0.99\r\n[END]\r\n"
      "side.zip|2|-1|\r\n";
  UpdateList list;
  ASSERT_TRUE(ReadUpdateList(text, list));
  // The message starts right behind its marker, so the line break after [END_MESSAGE] belongs to
  // it.
  EXPECT_EQ(list.message, "\r\nNew features.\r\nafter restart should be: 4.1.0.99\r\n");
  std::vector<std::string> packages;
  // Blank lines may remain among the package lines, so only lines with text are compared.
  for (const std::string& line : list.packageLines)
    if (!line.empty()) packages.push_back(line);
  EXPECT_EQ(packages, (std::vector<std::string>{"vellomar.zip|4.1.0.99|100|", "side.zip|2|-1|"}));
}

TEST(UpdateList, RefusesAListThatDoesNotStartWithTheMirrorBlock) {
  UpdateList list;
  for (const std::string text :
       {"", "vellomar.zip|1|1|\r\n[URL]\r\n[END]\r\n", " [URL]\r\n[END]\r\n", "<html>Server error</html>",
        // cut short or doubled: the block's lines would be taken for packages
        "[URL]\r\nhttps://mirror.one/\r\n", "[URL]\r\n[END]\r\n[END_MESSAGE]\r\nNew.\r\n",
        "[URL]\r\n[END]\r\n[url]\r\nhttps://mirror.two/\r\n[end]\r\n"})
    EXPECT_FALSE(ReadUpdateList(text, list)) << text;
  // Bare line feeds are accepted too, and the message block may be absent.
  EXPECT_TRUE(ReadUpdateList("[URL]\n[END]\n", list)) << "an empty list is well-formed";
}

}  // namespace
}  // namespace vlm::update
