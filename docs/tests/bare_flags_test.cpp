// Options have names: no call in the tree passes a row of bare true/false.
#include <gtest/gtest.h>

#include "docs/tests/bare_flags.h"
#include "docs/tests/markdown_text.h"
#include "docs/tests/source_tree.h"

namespace vlm::docs {
namespace {

struct FlagCase {
  const char* source;
  // Written as "Fold 3", so one comparison covers the name, the count and the order; an empty list
  // means the source must give no hit.
  std::vector<std::string> found;  // callee and count of each hit, in order
};

TEST(BareFlags, FindsRowsOfBareLiteralsAndNothingElse) {
  // In the nested row Inner has three literals and is reported, while Outer has one and is not.
  // BuildSite is reported from a single literal. In the last row the braces hold the comma, so
  // std::pair{true, false} is one argument of many tokens and Pair gets a count of 0.
  const FlagCase cases[] = {
      {"RenderPage(false, true, true);", {"RenderPage 3"}},
      {"tree.AddPageNode(parent, name, false, false, false, true, 0, 4);", {"AddPageNode 4"}},
      {"module->BuildSite (false, false, false, false, false);", {"BuildSite 5"}},
      {"module.BuildSite (true);", {"BuildSite 1"}},
      {"EXPECT_EQ(Fold(true,\n  false, true), kKeep);", {"Fold 3"}},
      {"Outer(Inner(true, false, true), false);", {"Inner 3"}},
      // Named options, fewer than three, literals inside larger expressions,
      // braces, declarations, comments and strings are fine.
      {"module.BuildSite({.optimize = true, .mobile = true});", {}},
      {"RenderPage({.batch = true, .write = true}); Show(true, false);", {}},
      {"Set(!done, a && true, flag == false, x ? true : false);", {}},
      {"constexpr Parts kIdle{true, false, true, true};  bool sides[3] = {false, false, false};", {}},
      {"void Load(bool listOnly = false, bool withBlocks = false, bool noSecond = false);", {}},
      {"// Render(true, true, true)\nconst char* s = \"Render(false, false, false)\";", {}},
      {"Pair(std::pair{true, false}, Wrap(true), Wrap(false));", {}},
  };
  for (const FlagCase& c : cases) {
    std::vector<std::string> texts;
    for (const BareFlagCall& call : FindBareFlagCalls(c.source))
      texts.push_back(call.callee + " " + std::to_string(call.bareLiterals));
    EXPECT_EQ(texts, c.found) << c.source;
  }
  const std::vector<BareFlagCall> hits = FindBareFlagCalls("int a;\n\nF(\n  true, true, true);\n");
  // Stops here when nothing is found, because the next line reads the first hit.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 3);
}

TEST(BareFlags, NoSourcePassesARowOfBareFlags) {
  const std::string root = SourceRoot();
  std::string report;
  // Collects the hits of the whole tree before the one check, so a single run lists them all.
  // Cutting off the root leaves paths relative to the source folder.
  for (const std::string& file : CppFiles(root))
    for (const BareFlagCall& call : FindBareFlagCalls(ReadText(file)))
      report += file.substr(root.size()) + ":" + std::to_string(call.line) + ": " + call.callee + " gets " +
                std::to_string(call.bareLiterals) + " bare true/false\n";
  EXPECT_EQ(report, "") << "Calls with a row of bare true/false; give the function an options struct and name "
                           "each switch at the call ({.optimize = true}):\n"
                        << report;
}

}  // namespace
}  // namespace vlm::docs
