/*
 * Checks the path from field tags to the two forms they are turned into: parsed FFieldEntry
 * records and the text of a PHP array. One table compares DataFieldsToPhpArray with the exact
 * expected text. The other parsing tests send text through ParseDataFields and back through
 * DataFieldsText or DataFieldTag, which holds reader and writer to the same attribute order and
 * spacing. A last table pins the label shown for a pair of column type and input kind.
 */
#include <gtest/gtest.h>

#include "specialpages/core/lister/data_fields.h"

namespace vlm {
namespace {

// One row of the table. The php text is compared as a whole, so the order of keys and the quoting
// are part of the expectation.
struct Conversion {
  const char* name;
  std::string fields;
  // Passed on as the second argument. It is true just for the row whose userinput field named
  // country must come out with itype country.
  bool countryKind;
  std::string php;
};

// The rows fix how attributes are rewritten: "a|b|" becomes "a|b", hidden suppresses required, and
// option3 gets itype subname although its it is empty. A created field labelled "Cretaed" comes
// out as "Created", with the timestamp default and itype timestamp instead of pid. In the escape
// row a$b\c must become a\$b\\c, because PHP expands both characters inside double quotes.
TEST(DataFieldsTest, ConvertsFieldsToThePhpArray) {
  // The raw strings need the ~ delimiter: varchar(255)" contains the two characters that would end
  // a plain raw string.
  const Conversion cases[] = {
      {"plain", R"~(<field name="code" display="Code" type="varchar(255)" opt="" it="" system="1">)~", false,
       R"~("code"=>array("display"=>"Code","type"=>"varchar(255)","opt"=>"","itype"=>"","system"=>"1"))~"},
      {"values lose their last separator",
       R"~(<field name="size" display="Size" type="text" opt="" it="dropdown" system="0"values="a|b|">)~", false,
       R"~("size"=>array("display"=>"Size","type"=>"text","opt"=>"","itype"=>"dropdown","system"=>"0","values"=>"a|b"))~"},
      {"hidden wins over required",
       R"~(<field name="n" display="N" type="text" opt="" it="" system="0" required="1" hidden="1">)~", false,
       R"~("n"=>array("display"=>"N","type"=>"text","opt"=>"","itype"=>"","hidden"=>"1","system"=>"0"))~"},
      {"required", R"~(<field name="e" display="E" type="text" opt="" it="" system="0" required="1">)~", false,
       R"~("e"=>array("display"=>"E","type"=>"text","opt"=>"","itype"=>"","required"=>"1","system"=>"0"))~"},
      {"options are sub-names", R"~(<field name="option3" display="O" type="text" opt="" it="" system="1">)~", false,
       R"~("option3"=>array("display"=>"O","type"=>"text","opt"=>"","itype"=>"subname","system"=>"1"))~"},
      {"guestbook country", R"~(<field name="country" display="C" type="text" opt="" it="userinput" system="0">)~",
       true, R"~("country"=>array("display"=>"C","type"=>"text","opt"=>"","itype"=>"country","system"=>"0"))~"},
      {"hidden from search", R"~(<field name="b" display="B" type="text" opt="" it="" system="0" hiddensearch="1">)~",
       false, R"~("b"=>array("display"=>"B","type"=>"text","opt"=>"","itype"=>"","system"=>"0","fhidesearch"=>"1"))~"},
      {"older misspelt creation field",
       R"~(<field name="created" display="Cretaed" type="timestamp" opt="" it="pid" system="1">)~", false,
       R"~("created"=>array("display"=>"Created","type"=>"timestamp","opt"=>"DEFAULT CURRENT_TIMESTAMP","itype"=>"timestamp","system"=>"1"))~"},
      {"no variable or backslash escape reaches PHP",
       R"~(<field name="x" display="a$b\c" type="t" opt="" it="" system="0">)~", false,
       R"~("x"=>array("display"=>"a\$b\\c","type"=>"t","opt"=>"","itype"=>"","system"=>"0"))~"},
      {"nothing", "", false, ""},
  };
  // The row's name is streamed because every row fails on this same line.
  for (const Conversion& c : cases) EXPECT_EQ(DataFieldsToPhpArray(c.fields, c.countryKind), c.php) << c.name;
}

TEST(DataFieldsTest, TwoFieldsAreJoinedWithoutATrailingComma) {
  const std::string php = DataFieldsToPhpArray(
      R"~(<field name="a" display="A" type="t" opt="" it="" system="1"><field name="b" display="B" type="t" opt="" it="" system="1">)~",
      false);
  // Position 0 proves that no separator precedes the first field.
  EXPECT_EQ(php.find("\"a\"=>array("), 0u);
  EXPECT_NE(php.find("),\"b\"=>array("), std::string::npos);
  EXPECT_EQ(php.back(), ')');
}

TEST(DataFieldsTest, DefaultSetsReadBackAsTheyAreWritten) {
  // The loop holds pointers because an initializer list cannot hold references. Taking the
  // addresses requires the functions to return references to strings that outlive the loop.
  for (const std::string* set :
       {&DefaultRegistrationFields(), &DefaultListerFields(), &DefaultShopFields(), &DefaultGuestbookFields()}) {
    // A new vector for each set keeps the entries of the previous set out of the text written
    // back.
    std::vector<FFieldEntry> fields;
    ParseDataFields(*set, fields);
    EXPECT_EQ(DataFieldsText(fields), *set);
  }
  std::vector<FFieldEntry> shop, lister, registration;
  ParseDataFields(DefaultShopFields(), shop);
  ParseDataFields(DefaultListerFields(), lister);
  ParseDataFields(DefaultRegistrationFields(), registration);
  // Stops the test here if the count is off, since the next line indexes into the vector.
  ASSERT_EQ(registration.size(), 12u);
  // The value holds blanks, colons and single quotes, so the reader may end it at the closing
  // double quote only.
  EXPECT_EQ(registration[1].opt, "NOT NULL default '0000-00-00 00:00:00'");
  EXPECT_EQ(shop.size(), lister.size() + 6);
  EXPECT_EQ(shop[5].name, "stock");
  EXPECT_EQ(shop[8].type, "bigint (20)");
  EXPECT_EQ(lister.back().name, "country");
  EXPECT_EQ(lister.back().system, "0");
}

// The upper case FIELD is accepted and written back in lower case. The values keep their last bar
// in the record, "x|y|"; it is the PHP conversion that drops it.
TEST(DataFieldsTest, ParsesFlagsAndWritesHiddenBeforeValuesWithoutABlank) {
  std::vector<FFieldEntry> fields;
  ParseDataFields(
      R"~(<FIELD name="c" display="C" type="text" opt="" it="dropdown" system="0" required="1" hidden="1"values="x|y|" hiddensearch="1">)~",
      fields);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].it, "dropdown");
  EXPECT_EQ(fields[0].values, "x|y|");
  EXPECT_EQ(fields[0].required, "1");
  EXPECT_EQ(fields[0].hidden, "1");
  EXPECT_EQ(fields[0].hiddensearch, "1");
  EXPECT_EQ(
      DataFieldTag(fields[0]),
      R"~(<field name="c" display="C" type="text" opt="" it="dropdown" system="0" required="1" hidden="1"values="x|y|" hiddensearch="1">)~");
}

// A kind such as editor or price decides the label whatever the type; with an empty kind the type
// does, so decimal(15,4) gives number. The kind dbid gives an empty label, and the unknown kind
// odd is returned as it is.
TEST(DataFieldsTest, LabelsOfInputKinds) {
  const struct {
    const char *type, *kind, *label;
  } cases[] = {
      {"text", "editor", "html editor"}, {"text", "area", "text area"}, {"varchar(255)", "userinput", "user input"},
      {"text", "price", "price"},        {"int(10)", "dbid", ""},       {"varchar(255)", "", "text"},
      {"mediumtext", "", "longtext"},    {"int(10)", "pid", "integer"}, {"tinyint(1)", "bool", "checkbox"},
      {"decimal(15,4)", "", "number"},   {"text", "subname", "text"},   {"timestamp", "timestamp", "timestamp"},
      {"datetime", "odd", "odd"}};
  for (const auto& c : cases) EXPECT_EQ(GetDataFieldTypeLabel(c.type, c.kind), c.label) << c.type << " " << c.kind;
}

}  // namespace
}  // namespace vlm
