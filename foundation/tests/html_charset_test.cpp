/*
 * Checks the HTML name returned for numeric charset ids; 0, 1, 77 and even the negative -1 must
 * all give iso-8859-1.
 */
#include "foundation/core/web/html_charset.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(HtmlCharset, NamesKnownCharsetsAndFallsBackToLatin1) {
  const struct {
    int charset;
    const char* name;
  } cases[] = {
      {204, "Windows-1251"}, {128, "shift_jis"}, {238, "Windows-1250"}, {255, "ascii"},
      {0, "iso-8859-1"},     {1, "iso-8859-1"},  {77, "iso-8859-1"},    {-1, "iso-8859-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetHtmlCharset(c.charset), c.name) << c.charset;
}

}  // namespace
}  // namespace vlm
