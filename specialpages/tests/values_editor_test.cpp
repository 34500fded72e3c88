/*
 * Checks how a sectioned definition text becomes an HTML form and how the posted form becomes a
 * list of "key"=>"value" pairs. That list is also what BuildValuesForm takes as the given values,
 * so a post can be fed straight back into the form. One definition holds labels by language, the
 * other feed settings with types, defaults and required fields.
 */
#include "specialpages/core/settings_panel/values_form.h"

#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"

namespace vlm::sp_panel {
namespace {

// The keys are out of order on purpose, b has no text in either language and c has only an English
// one, so the lookup has to pass through its fallbacks.
constexpr const char* kLabelDefinition =
    "[keys]\r\nb|a|c|\r\n[END]\r\n[keys_user]\r\n[END]\r\n"
    "[EN]\r\na=English a\r\nc=English c\r\n[END]\r\n[DE]\r\na=Deutsch a\r\n[END]\r\n";

// keys, values and types match by position: title, "My feed", text; language, empty, lang; ttl,
// 60, number.
constexpr const char* kFeedDefinition =
    "[keys]\r\ntitle|language|ttl|\r\n[END]\r\n[values]\r\nMy feed||60|\r\n[END]\r\n"
    "[required]\r\ntitle|\r\n[END]\r\n[types]\r\ntext|lang|number|\r\n[END]\r\n"
    "[type_keys]\r\nlang|\r\n[END]\r\n[type_values_lang]\r\nen|de|\r\n[END]\r\n";

TEST(ValuesEditor, LabelsComeFromTheGivenPairsThenTheLanguageThenEnglishThenTheirName) {
  ValuesFormInput input{kLabelDefinition, "keys", "", "\"b\"=>\"y\",\"z\"=>\"ignored\"", true, "DE"};
  const std::string form = BuildValuesForm(input);
  const size_t a = form.find("name=\"a\" value=\"Deutsch a\"");
  const size_t b = form.find("name=\"b\" value=\"y\"");
  const size_t c = form.find("name=\"c\" value=\"English c\"");
  ASSERT_NE(a, std::string::npos) << form;
  ASSERT_NE(b, std::string::npos) << form;
  ASSERT_NE(c, std::string::npos) << form;
  EXPECT_LT(a, b) << "label keys are sorted";
  EXPECT_LT(b, c);

  input.extraKeys = "Phone|";
  EXPECT_TRUE(Contains(BuildValuesForm(input), "name=\"Phone\" value=\"Phone\"")) << "no default: its own name";
}

TEST(ValuesEditor, PairsRoundTripThroughTheFormWhateverTheyHold) {
  EXPECT_EQ(PostedValuesToPairList("a=x&b=y&action=save"), "\"a\"=>\"x\",\"b\"=>\"y\"");
  EXPECT_EQ(PostedValuesToPairList("a=x&b=y"), "") << "no action: not the form";
  // The value of a decodes to text holding &, = and a comma, which must not split the pairs. The
  // quotes in b are stored as &quot;, since a bare one would end the value.
  const std::string typed = PostedValuesToPairList("a=x%26y%3Dz%2C+w&b=say+%22hi%22&action=save");
  EXPECT_EQ(typed, "\"a\"=>\"x&y=z, w\",\"b\"=>\"say &quot;hi&quot;\"");
  EXPECT_EQ(PairListValue(typed, "a"), "x&y=z, w");

  // The stored & becomes &amp; in the form, but a stored &quot; is not escaped a second time.
  const std::string form = BuildValuesForm({kLabelDefinition, "keys", "", typed, true, "EN"});
  EXPECT_TRUE(Contains(form, "name=\"a\" value=\"x&amp;y=z, w\"")) << form;
  EXPECT_TRUE(Contains(form, "name=\"b\" value=\"say &quot;hi&quot;\"")) << form;
}

TEST(ValuesEditor, FeedSettingsKeepTheirOrderTypesAndDefaults) {
  // The given 30 wins over the definition's 60 for ttl, while title, which has no given pair,
  // falls back to "My feed".
  const std::string form = BuildValuesForm({kFeedDefinition, "keys", "", "\"ttl\"=>\"30\"", false, ""});
  EXPECT_LT(form.find("name=\"title\""), form.find("name=\"language\""));
  EXPECT_TRUE(Contains(form, "title<em style=\"color:red;\">*</em>")) << form;
  EXPECT_TRUE(Contains(form, "name=\"title\" value=\"My feed\"")) << form;
  EXPECT_TRUE(Contains(form, "<select name=\"language\" class=\"input1 rvt_edit\"><option value=\"en\">en</option>"))
      << form;
  EXPECT_TRUE(Contains(form, "name=\"ttl\" value=\"30\"")) << "a type missing from type_keys is an edit";
}

}  // namespace
}  // namespace vlm::sp_panel
