#include <gtest/gtest.h>

#include <string>

#include "content/core/params/object_params.h"

namespace vlm {
namespace {

struct ValueRow {
  const char* params;
  const char* key;
  const char* defaultValue;
  const char* expected;
};

TEST(ContentParamsReader, ValueOfFirstKeyInAnyCaseUpToTheNextAmpersand) {
  const std::string longValue(1'000'000, 'x');
  for (const ValueRow& r : {
           ValueRow{"&a=1&b=2&", "b", "", "2"},
           ValueRow{"&A=1&", "a", "", "1"},           // keys in any case
           ValueRow{"&a=1&a=2&", "a", "", "1"},       // first occurrence counts
           ValueRow{"&a=&", "a", "d", "d"},           // empty value takes the default
           ValueRow{"&b=1&", "a", "d", "d"},          // absent key takes the default
           ValueRow{"&a=last", "a", "", "last"},      // no closing ampersand: to the end
           ValueRow{"a=1&", "a", "d", "d"},           // rule 1 needs the leading ampersand
           ValueRow{"%type=div&x=5&", "x", "", "5"},  // after a marker
           ValueRow{"", "a", "d", "d"},
       })
    EXPECT_EQ(ParamValue(r.params, r.key, r.defaultValue), r.expected) << r.params;
  EXPECT_EQ(ParamValue("&v=" + longValue + "&", "v").size(), longValue.size());
}

TEST(ContentParamsReader, BareKeysPresenceAndSections) {
  EXPECT_EQ(BareParamValue("%type=div&full_css=a%3Ab&", "full_css"), "a%3Ab");
  EXPECT_EQ(DecodedBareParamValue("%type=div&full_css=color%3Ared%3B&", "full_css="), "color:red;");
  // A bare lookup also matches inside a longer key that ends in it.
  EXPECT_EQ(BareParamValue("&xdiv_widthpx=%&", "div_widthpx"), "%");
  EXPECT_TRUE(ParamsHold("&full_css=x&", "full_css="));
  EXPECT_FALSE(ParamsHold("&FULL_CSS=x&", "full_css="));
  EXPECT_TRUE(ParamIsTrue("&opa=yes&", "opa"));
  EXPECT_FALSE(ParamIsTrue("&opa=abc&", "opa"));
  EXPECT_FALSE(ParamIsTrue("", "opa"));
  EXPECT_EQ(DecodedParamValue("&title=a%20b%zz+&", "title"), "a b%zz+");

  const std::string container = "%type=ul&[0]&bg_color=none&[/0]&[1]&applyto=1&[/1]&[2]&applyto=3&";
  EXPECT_EQ(ParamSection(container, 0), "&bg_color=none&");
  EXPECT_EQ(ParamSection(container, 1), "&applyto=1&");
  EXPECT_EQ(ParamSection(container, 2), "");  // never closed
  EXPECT_EQ(ParamSection(container, 3), "");
}

}  // namespace
}  // namespace vlm
