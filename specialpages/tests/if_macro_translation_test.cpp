/*
 * Checks the rewriting of %IF(condition,true,false)% macros into a form with tagged parts. Two
 * functions do this: TranslateIfMacros for general use and TranslateListerIfMacros for the lister,
 * which treats escaped tags and unclosed macros differently. Expected texts are built by Tagged,
 * whose results can be passed back in as arguments for nested macros.
 */
#include <gtest/gtest.h>

#include "specialpages/core/lister/if_macro_translation.h"

namespace vlm {
namespace {

constexpr const char* kC = "<condition>";
std::string Tagged(const std::string& c, const std::string& t, const std::string& f) {
  return "%IF" + std::string(kC) + c + "</condition><truevalue>" + t + "</truevalue><falsevalue>" + f +
         "</falsevalue>%";
}

// The first two commas outside quotes, nested macros and bracketed arguments split a macro; later
// ones belong to the false text, so a,b,c,d gives "c,d". A paragraph cut apart by the comma, <p>
// and </p>, leaves both texts empty.
TEST(IfMacroTranslationTest, MacrosBecomeTheTaggedForm) {
  const struct {
    const char* name;
    std::string html, expected;
  } cases[] = {
      {"plain", "x %IF(a,b,c)% y", "x " + Tagged("a", "b", "c") + " y"},
      {"nested: the inner one first", "%IF(x,%IF(y,1,2)%,3)%", Tagged("x", Tagged("y", "1", "2"), "3")},
      {"quoted commas stay, quotes go", "%IF('a,b',c,d)%", Tagged("a,b", "c", "d")},
      {"escaped quote inside quotes", "%IF('it\\'s',c,d)%", Tagged("it's", "c", "d")},
      {"scale arguments stay whole", "%IF(%SCALE[1,2]%,x,y)%", Tagged("%SCALE[1,2]%", "x", "y")},
      {"date arguments in any case", "%IF(%date[d,m]%=1,x,y)%", Tagged("%date[d,m]%=1", "x", "y")},
      {"extra commas stay in the false text", "%IF(a,b,c,d)%", Tagged("a", "b", "c,d")},
      {"empty editor paragraph as true text", "%IF(a,<p>,</p>)%",
       "%IF<condition>a</condition><truevalue></truevalue><falsevalue></falsevalue>%"},
      {"escaped pseudo tags restored", "&lt;if&gt;&lt;/condition&gt;", "<if></condition>"},
      {"unclosed macro stays", "a %IF(b,c", "a %IF(b,c"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateIfMacros(c.html), c.expected) << c.name;
}

// Unlike the general pass, this one leaves &lt;if&gt; escaped. An unclosed macro loses its %IF(
// when the page end follows, but stays whole when the text just stops.
TEST(IfMacroTranslationTest, ListerPassStopsAtUnclosedMacrosAndAtThePageEnd) {
  EXPECT_EQ(TranslateListerIfMacros("%IF(a,b,c)%&lt;if&gt;"), Tagged("a", "b", "c") + "&lt;if&gt;");
  EXPECT_EQ(TranslateListerIfMacros("x %IF(a,b</html>"), "x a,b</html>");
  EXPECT_EQ(TranslateListerIfMacros("x %IF(a,b"), "x %IF(a,b");
  EXPECT_EQ(TranslateListerIfMacros("%IF(x,%IF(y,1,2)%,3)%"), Tagged("x", Tagged("y", "1", "2"), "3"));
}

}  // namespace
}  // namespace vlm
