// Adding data fields in the Lister Data dialog: the names that become
// database columns, the kinds a chosen type stores, and the table page.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "specialpages/core/lister/data_field_editing.h"

namespace vlm {
namespace {

// The word list is loaded from the program's data on first use and then kept, so every call
// returns a reference to the same text.
const std::string& Reserved() {
  static const std::string words =
      LoadTextFile(std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/mysql_reserved.txt");
  return words;
}

TEST(DataFieldEditing, NamesBecomePlainColumnsOrAreRefused) {
  std::vector<FFieldEntry> fields;
  ParseDataFields(DefaultGuestbookFields(), fields);
  const size_t before = fields.size();
  // Each row fails for another reason: "Order" is reserved once it is in lower case, "123" has
  // neither letter nor underscore, and "email" is already among the default guestbook fields
  // loaded above.
  const struct {
    const char* typed;
    const char* refusal;
  } refused[] = {
      {"Order", "\"order\" is MYSQL reserved word and can not be used as field name!"},
      {"123", "Field name \"123\" must hold a letter or \"_\"!"},
      {"email", "Field with same name already exists!"},
  };
  for (const auto& c : refused) EXPECT_EQ(AddDataField(fields, c.typed, "user input", "", Reserved()), c.refusal);
  // A name of 70 letters is longer than a MySQL column name may be. Only the start of the message
  // is checked.
  EXPECT_TRUE(AddDataField(fields, std::string(70, 'a'), "text", "", Reserved()).starts_with("Field name"));
  EXPECT_EQ(fields.size(), before) << "nothing refused was added";

  // An empty result means success. The typed name becomes lower case with an underscore for the
  // space, and the display name takes the same form.
  EXPECT_EQ(AddDataField(fields, "My Field", "user input", "", Reserved()), "");
  EXPECT_EQ(fields.back().name, "my_field");
  EXPECT_EQ(fields.back().display, "my_field");
  EXPECT_EQ(fields.back().it, "userinput");
  EXPECT_EQ(fields.back().opt, "NOT NULL default ''");
  // The chosen kind decides the column: a price is stored as decimal(15,4) and, unlike the text
  // field before, gets no default value.
  EXPECT_EQ(AddDataField(fields, "cost", "price", "", Reserved()), "");
  EXPECT_EQ(fields.back().type, "decimal(15,4)");
  EXPECT_EQ(fields.back().opt, "NOT NULL");
  EXPECT_EQ(fields.back().it, "price");
  EXPECT_EQ(AddDataField(fields, "size", "dropdown", "S|M|L|", Reserved()), "");
  EXPECT_EQ(fields.back().values, "S|M|L|");

  // The guestbook's script gets the new fields in its array.
  const std::string php = DataFieldsToPhpArray(DataFieldsText(fields), true);
  EXPECT_TRUE(Contains(php, "\"my_field\"=>array(\"display\"=>\"my_field\",\"type\"=>\"varchar(255)\"")) << php;
  EXPECT_TRUE(Contains(php, "\"values\"=>\"S|M|L\"")) << php;
}

// The first field is built in and the second is added by the user, with markup among its choices
// that the page must show as text.
TEST(DataFieldEditing, TheTablePageShowsFieldsAsTextAndPostsItsRequests) {
  std::vector<FFieldEntry> fields(2);
  fields[0].name = "id";
  fields[0].system = "1";
  fields[0].it = "dbid";
  fields[1].name = "note";
  fields[1].it = "dropdown";
  fields[1].values = "a\"><script>x</script>|b|";
  const std::string page = RenderDataFieldTable(fields, {.requiredColumn = true});
  EXPECT_FALSE(Contains(page, "<script>x")) << page;
  // The hidden id is the field's position in the vector, here 1, so it is valid only as long as
  // the order of the fields doesn't change.
  EXPECT_TRUE(Contains(page, "action=\"nfx.html?delete\"><input type=\"hidden\" name=\"id\" value=\"1\">"));
  EXPECT_FALSE(Contains(page, "name=\"id\" value=\"0\"><a")) << "a built-in field has no delete form";
  EXPECT_TRUE(Contains(page, "<td>Required</td>"));
  EXPECT_TRUE(Contains(page, "<option value=\"longtext\">"));
  // With userInputOnly the long text type is no longer offered. The excluded names are enclosed in
  // bars on both sides.
  const std::string guestbook =
      RenderDataFieldTable(fields, {.userInputOnly = true, .requiredColumn = true, .excludedNames = "|id|"});
  EXPECT_FALSE(Contains(guestbook, ">id</span>")) << "excluded names are left out";
  EXPECT_FALSE(Contains(guestbook, "<option value=\"longtext\">"));

  // A plus and %20 both decode to a space. Pairs may be divided by an ampersand or by a line
  // break, and a missing name gives an empty string.
  EXPECT_EQ(PostedFormValue("id=3&name=my+field&ftype=text%20area", "name"), "my field");
  EXPECT_EQ(PostedFormValue("id=3&name=x\r\nftype=text%20area", "ftype"), "text area");
  EXPECT_EQ(PostedFormValue("id=3", "name"), "");
}

}  // namespace
}  // namespace vlm
