// Page types are named beside their table: no source file outside it
// compares a page type with a number or labels a case of one with a number.
#include <gtest/gtest.h>

#include <filesystem>

#include "docs/tests/markdown_text.h"
#include "docs/tests/page_type_literals.h"
#include "docs/tests/source_tree.h"

namespace vlm::docs {
namespace {

struct LiteralCase {
  const char* source;
  std::vector<std::string> found;  // the texts the finder reports, in line order
};

TEST(PageTypeLiterals, FindsEachFormOfPageTypeAndNothingElse) {
  const LiteralCase cases[] = {
      {"if (pageType == 136) Run();", {"pageType == 136"}},
      {"return 137 != page_.pageType;", {"137 != page_.pageType"}},
      {"if (PageTypeOf(pages) >= 200 && state.CurrentPageType < 255) {}",
       {"PageTypeOf(pages) >= 200", "state.CurrentPageType < 255"}},
      {"const bool intro = pages.FieldByName(\"W_PAGETYPE\").AsInteger() == 110;",
       {"pages.FieldByName(\"W_PAGETYPE\").AsInteger() == 110"}},
      {"if (FieldIntOrZero(*page, \"W_PAGETYPE\") != 111) {}", {"FieldIntOrZero(*page, \"W_PAGETYPE\") != 111"}},
      {"if (page.type == 2 || context.page.type == 18) {}", {"page.type == 2", "context.page.type == 18"}},
      {"void F(Dataset& p) {\n  const int type = PageTypeOf(p);\n  if (type == 145) G();\n}", {"type == 145"}},
      {"switch (pageType) {\n  case 136: break;\n  case 137: {\n    switch (mode) { case 3: break; }\n  }\n}",
       {"switch (pageType) case 136", "switch (pageType) case 137"}},
      // Names, sentinels and other kinds of type are no page type literal.
      {"if (pageType == page_type::kCalendar || IsBlogEntryType(pageType)) {}", {}},
      {"// pageType == 136\nconst char* text = \"pageType == 136\";\n/* page.type != 2 */", {}},
      {"if (context.page.type >= 0 && pageType != -1) {}", {}},
      {"if (type == 2 || borderType == 3 || pageTypes.size() > 2 || templateType == 1) {}", {}},
      {"void F(Dataset& p) { const int type = PageTypeOf(p); }\nvoid G(int type) { if (type == 2) H(); }", {}},
      {"switch (kind) { case 136: break; }\nstd::array<int, 20> a; x = y >> 2; p->next > 3;", {}},
  };
  for (const LiteralCase& c : cases) {
    std::vector<std::string> texts;
    for (const RawPageType& hit : FindRawPageTypes(c.source)) texts.push_back(hit.text);
    EXPECT_EQ(texts, c.found) << c.source;
  }
}

TEST(PageTypeLiterals, FindsTheLineOfEachHit) {
  const std::vector<RawPageType> hits = FindRawPageTypes("int a;\n\nif (pageType\n    == 139) {}\n");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 4);
}

// Tests may spell out the codes they check; the table is where the names are given.
bool MayNameCodes(const std::string& relative) {
  const std::string name = std::filesystem::path(relative).filename().string();
  return relative.find("/tests/") != std::string::npos || name.ends_with("_test.cpp") ||
         relative == "site/core/pages/page_types.h" || relative == "site/core/pages/page_types.cpp";
}

TEST(PageTypeLiterals, NoSourceComparesAPageTypeWithANumber) {
  const std::string root = SourceRoot();
  std::string report;
  for (const std::string& file : CppFiles(root)) {
    const std::string relative = file.substr(root.size());
    if (MayNameCodes(relative)) continue;
    for (const RawPageType& hit : FindRawPageTypes(ReadText(file)))
      report += relative + ":" + std::to_string(hit.line) + ": " + hit.text + "\n";
  }
  EXPECT_EQ(report, "") << "Page types written as numbers; use the names and groups of "
                           "site/core/pages/page_types.h:\n"
                        << report;
}

}  // namespace
}  // namespace vlm::docs
