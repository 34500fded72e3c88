// Item tags and setting one key of an object's parameter text.
#include <gtest/gtest.h>

#include "document/core/item_tag.h"

namespace vlm::richdoc {
namespace {

// A final "&" is expected even after text that already ends in one, unless "&" or "%" stands
// second to last. A lone "0" counts as no parameters.
TEST(richdocItemTag, ParamsBecomeTagsInTheStoredForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"0", ""},
      {"a b", "a%20b&"},
      {"%scrollable=true&", "%scrollable=true&&"},
      {"%type=div&overflowx=&paddingcss=padding:10px;&", "%type=div&overflowx=&paddingcss=padding:10px;&&"},
      {"&x=1&y", "&x=1&y"},  // second-to-last "&": left as it is
      {"&x=%2", "&x=%2"},    // second-to-last "%"
      {"LISTER", "LISTER&"},
      {"a", "a&"},
  };
  for (const auto& [params, tag] : cases) EXPECT_EQ(ParamsToItemTag(params), tag) << params;
}

// Keys match in any case, but the caller's spelling is stored, so Width becomes width. Only the
// first of two equal keys changes. A missing key goes behind an added "&", which explains
// "&&height=7".
TEST(richdocItemTag, SetObjectParamReplacesTheFirstKeyOrAppends) {
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {"%type=div&Width=10&id=a&", "width", "20", "%type=div&width=20&id=a&"},
      {"%type=div&width=10", "WIDTH", "5", "%type=div&WIDTH=5&"},
      {"%type=div&", "height", "7", "%type=div&&height=7"},
      {"&a=1&a=2&", "a", "3", "&a=3&a=2&"},
  };
  for (const auto& [params, key, value, result] : cases)
    EXPECT_EQ(SetObjectParam(params, key, value), result) << params;
}

}  // namespace
}  // namespace vlm::richdoc
