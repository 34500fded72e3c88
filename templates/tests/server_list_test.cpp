// The template server list: expanding a template's line into style entries,
// finding one style's entry and the wizard's script line.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "templates/core/store/server_list.h"

namespace vlm {
namespace {

// Checks the way from a server line to script text. ExpandServerLine turns one compact line into
// an entry for each style, GetStyleEntry finds a template and style in a whole list and returns
// the entry without those two names, and FormatScriptEntry writes the values of an entry as
// JavaScript.
TEST(ServerList, ExpandsLinesIntoStyleEntries) {
  struct Row {
    std::string name, line;
    std::vector<std::string> expected;  // every expanded line; "..." skips to the last one
  };
  // Entry fields count from the version, so in alpha|v1|3|1|0| the 3 is field 1. Flags 10412 put 1
  // and 0 in fields 2 and 3 and 4, 1, 2 in fields 6 to 8, with ones in 4 and 5. The first group
  // has a sixth digit in field 9, a further group in field 4: 10412611 gives
  // beta|blue|2|1|0|6|1|4|1|2|.
  const Row rows[] = {
      {"four separators stand for ten styles, five-digit flags",
       "alpha|v1|3|10412|",
       {"alpha|v1|3|1|0|1|1|4|1|2|0|0|0|", "alpha|v2|3|1|0|1|1|4|1|2|0|0|0|", "...",
        "alpha|v10|3|1|0|1|1|4|1|2|0|0|0|"}},
      {"seven-digit flags give entry field 9 the sixth digit and field 11 a zero",
       "alpha|v1|3|1041251|",
       {"alpha|v1|3|1|0|1|1|4|1|2|5|0|0|", "...", "alpha|v10|3|1|0|1|1|4|1|2|5|0|0|"}},
      {"a further group with empty version and flags takes the first group's",
       "beta|red|2|10412611|blue|||",
       {"beta|red|2|1|0|1|1|4|1|2|6|0|1|", "beta|blue|2|1|0|6|1|4|1|2|"}},
      {"a further style with five-digit flags gets entry field 4 one",
       "beta|red|2|10412611|blue|7|01300|",
       {"beta|red|2|1|0|1|1|4|1|2|6|0|1|", "beta|blue|7|0|1|1|1|3|0|0|"}},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = SplitTextLines(ExpandServerLine(row.line));
    // The size test comes first because size() - 2 is unsigned and would wrap for a single line.
    if (row.expected.size() > 1 && row.expected[row.expected.size() - 2] == "...") {
      ASSERT_EQ(lines.size(), 10u) << row.name;
      EXPECT_EQ(lines.front(), row.expected.front()) << row.name;
      EXPECT_EQ(lines.back(), row.expected.back()) << row.name;
      // Four expected texts mean that the second line is given too; with three, only the first and
      // last are compared.
      if (row.expected.size() == 4) {
        EXPECT_EQ(lines[1], row.expected[1]) << row.name;
      }
    } else {
      EXPECT_EQ(lines, row.expected) << row.name;
    }
  }
}

TEST(ServerList, FindsOneStyleEntry) {
  // The first three lines are headers and are skipped, even where one looks like a template's
  // line.
  const std::string list =
      "alpha|header line naming a template|\r\nsecond header\r\nthird header\r\n"
      "Beta|red|2|10412611|blue|||\r\n"
      "gamma|v1|5|10412|\r\n";
  // Both names are found ignoring case, and blue's empty version and flags come from the red
  // group.
  EXPECT_EQ(GetStyleEntry(list, "beta", "BLUE"), "2|1|0|6|1|4|1|2|");
  // v7 is not in the text of the list; it exists only after the line was expanded to v1 to v10,
  // which is also why v11 gives nothing.
  EXPECT_EQ(GetStyleEntry(list, "gamma", "v7"), "5|1|0|1|1|4|1|2|0|0|0|");
  EXPECT_EQ(GetStyleEntry(list, "gamma", "v11"), "");
  EXPECT_EQ(GetStyleEntry(list, "alpha", "header line naming a template"), "") << "the header is no template";
  EXPECT_EQ(GetStyleEntry(list, "delta", "v1"), "");
}

TEST(ServerList, ScriptEntriesAreSafeScript) {
  // The first argument goes into the second array; the two names become quoted strings and the
  // other five values bare numbers.
  EXPECT_EQ(FormatScriptEntry("0", "alpha", "v1", "3", "1", "0", "1", "1"),
            "a.push(['alpha','v1',3,1,0,1,1]);b.push(0);\r\n");
  // The list comes from a server: names stay strings and numbers numbers.
  EXPECT_EQ(FormatScriptEntry("0", "a'];alert(1);//", "v1", "3);alert(2", "1", "0", "1", "1"),
            "a.push(['a\\'];alert(1);//','v1',0,1,0,1,1]);b.push(0);\r\n");
}

}  // namespace
}  // namespace vlm
