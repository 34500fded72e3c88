// The tooltip pass over a generated page: markers become class names, each
// style's script goes into the head once, certain page kinds always get the
// hint scripts, and a style name that is not a plain word adds nothing.
#include <gtest/gtest.h>

#include "commands/core/links/tooltip_scripts.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

std::string TooltipScriptOf(const std::string& name) { return "init_" + name + "();"; }

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

constexpr char kHead[] = "<html><head><!--scripts--><!--endscripts--></head><body>";

TEST(TooltipScripts, EachStyleOnceAndPlainNamesOnly) {
  std::string used;
  const std::string page =
      std::string(kHead) + "<a class=\"tooltip:s1:x\">a</a><a class=\"tooltip:s1:y\">b</a></body></html>";
  const std::string out = InsertTooltipScripts(page, 1, false, used, TooltipScriptOf);
  EXPECT_EQ(CountOf(out, "init_s1();"), 1) << out;
  EXPECT_EQ(used, "s1@");
  EXPECT_NE(out.find("class=\"s1x\""), std::string::npos) << out;
  EXPECT_FALSE(Contains(out, "tooltip:"));

  used.clear();
  const std::string hostile = std::string(kHead) + "<a class=\"tooltip:a'b:c\">a</a></body></html>";
  const std::string safe = InsertTooltipScripts(hostile, 1, false, used, TooltipScriptOf);
  EXPECT_NE(safe.find("<a class=\"c\">"), std::string::npos) << safe;
  EXPECT_FALSE(Contains(safe, "<script")) << safe;
  EXPECT_EQ(used, "");
}

TEST(TooltipScripts, PageKindsThatAlwaysHaveHints) {
  std::string used;
  const std::string plain = std::string(kHead) + "<p>text</p></body></html>";
  EXPECT_EQ(InsertTooltipScripts(plain, 1, false, used, TooltipScriptOf), plain);
  EXPECT_TRUE(Contains(InsertTooltipScripts(plain, 138, false, used, TooltipScriptOf), "init_ihint();"));
  EXPECT_TRUE(Contains(InsertTooltipScripts(plain, 136, false, used, TooltipScriptOf), "init_hhint();"));
}

}  // namespace
}  // namespace vlm
