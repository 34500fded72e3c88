/*
 * Reads, changes, searches and sorts lists kept as one string with a separator between the fields.
 * The separator is a per-thread setting, "|" by default, which the field functions read instead of
 * taking it as an argument. ScopedFieldSeparator changes it for a block, and several tests check
 * that "|" is back afterwards. Field numbers start at 1, but what a number outside the list does
 * depends on the function.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/core/text/lists/field_lookup.h"
#include "foundation/core/text/lists/fieldlist.h"

namespace vlm {
namespace {

TEST(FieldList, GetFieldCountsFromOneAndGivesEmptyPastTheEnd) {
  struct Row {
    const char* list;
    int n;
    const char* expected;
  };
  // Numbers below 1 read the first field. The closing "|" leaves an empty field behind it, so
  // number 4 of "a|b|c|" gives the same as number 9.
  for (const Row& r : {Row{"a|b|c|", 3, "c"}, Row{"a|b|c|", 4, ""}, Row{"a|b|c|", 9, ""}, Row{"a|b|c|", 0, "a"},
                       Row{"a|b|c|", -3, "a"}, Row{"a||c|", 2, ""}, Row{"a||c|", 3, "c"}, Row{"", 1, ""},
                       Row{"abc", 1, "abc"}, Row{"|x", 1, ""}})
    EXPECT_EQ(GetField(r.list, r.n), r.expected) << r.list << " #" << r.n;
}

TEST(FieldList, ScopedSeparatorSplitsElsewhereAndPutsBackThePipe) {
  {
    ScopedFieldSeparator comma(',');
    EXPECT_EQ(GetField("x,y", 2), "y");
    // Under the comma guard "|" is ordinary text, which leaves two separators.
    EXPECT_EQ(CountSeparators("a,b|c,"), 2);
    {
      ScopedFieldSeparator semicolon(';');
      EXPECT_EQ(GetField("x;y", 2), "y");
    }
    // The inner guard put back "|", not ",": callers always return to the default.
    EXPECT_EQ(FieldSeparator(), '|');
  }
  EXPECT_EQ(FieldSeparator(), '|');
  EXPECT_EQ(GetField("x,y|z", 2), "z");
}

TEST(FieldList, WideFieldsAndQuotedFields) {
  EXPECT_EQ(GetFieldW(u"ä|ö|ü|", 2), u"ö");
  EXPECT_EQ(GetFieldW(u"ä|ö|ü|", 4), u"");

  // Four fields: the comma inside the quotes belongs to field 2, and field 3 is empty. Unlike
  // GetField, number 0 gives an empty result here.
  const std::u16string line = u"one,\"two, three\",,\"a\"\"b\"";
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 1), u"one");
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 2), u"two, three");
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 3), u"");
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 4), u"ab");  // quotes toggle and vanish
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 5), u"");
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', line, 0), u"");
  EXPECT_EQ(GetQuotedFieldW(u',', u'"', u"a,b,", 3), u"");

  ScopedFieldSeparator tab('\t');
  EXPECT_EQ(GetQuotedFieldW(u'\t', 0, u"a\t\"b\"", 2), u"\"b\"");  // no quote character: plain split
}

TEST(FieldList, CountsAndFind) {
  EXPECT_EQ(CountSeparators("a|b||"), 4 - 1);
  EXPECT_EQ(CountChar('x', "xaxx"), 3);
  EXPECT_EQ(CountChar('x', ""), 0);

  struct Row {
    const char* list;
    const char* value;
    int expected;
  };
  // The value is trimmed before the comparison, but blanks next to an inner "|" count: "b" does
  // not match " b". An empty value finds an empty field, so "a|b|" gives 3 and "a|b" gives 0.
  for (const Row& r :
       {Row{"Red|green|", " GREEN ", 2}, Row{"a | b|", "b", 0}, Row{"a | b|", "A ", 0}, Row{" a|b|", "A", 1},
        Row{"a|b|", "", 3}, Row{"a|b", "", 0}, Row{"a|b|a|", "a", 1}, Row{"", "", 1}, Row{"a|b|", "c", 0}}) {
    EXPECT_EQ(FindField(r.list, r.value), r.expected) << r.list << " / " << r.value;
    // The look-up a walk over many records takes answers as FindField does.
    EXPECT_EQ(FieldLookup(r.list).Contains(r.value), r.expected > 0) << r.list << " / " << r.value;
  }
}

TEST(FieldList, SetFieldReplacesOrPads) {
  struct Row {
    const char* list;
    int n;
    const char* value;
    const char* expected;
  };
  // Padding adds separators until the field exists: number 5 in "a|b|" needs four, which gives
  // "a|b|||x".
  for (const Row& r : {Row{"a|b|c|", 2, "x", "a|x|c|"}, Row{"a|b|c|", 0, "x", "x|b|c|"},
                       Row{"a|b|c|", 1, "x", "x|b|c|"}, Row{"a|b|", 5, "x", "a|b|||x"}, Row{"a|b|", 3, "x", "a|b|x"},
                       Row{"", 1, "x", "x"}, Row{"", 2, "x", "|x"}, Row{"a|b|c", 3, "", "a|b|"}})
    EXPECT_EQ(SetField(r.list, r.n, r.value), r.expected) << r.list << " #" << r.n;
}

TEST(FieldList, DeleteFieldCapsTheNumber) {
  struct Row {
    const char* list;
    int n;
    const char* expected;
  };
  // In "a|b|" number 5 is capped to the empty third field, and deleting that takes the last "|"
  // with it.
  for (const Row& r : {Row{"a|b|c", 2, "a|c"}, Row{"a|b|c|", 2, "a|c|"}, Row{"a", 1, ""}, Row{"a|b|", 5, "a|b"},
                       Row{"a|b|", 0, "b|"}, Row{"a|b|", -1, "b|"}, Row{"", 1, ""}})
    EXPECT_EQ(DeleteField(r.list, r.n), r.expected) << r.list << " #" << r.n;
}

// Pages built on several threads split lists at once: one thread's
// separator never reaches another.
TEST(FieldList, EachThreadKeepsItsOwnSeparator) {
  const ScopedFieldSeparator semicolon(';');
  char other = 0;
  // join() makes the thread's write to `other` visible before it is compared.
  std::jthread([&] { other = FieldSeparator(); }).join();
  EXPECT_EQ(other, '|');
  EXPECT_EQ(GetField("a;b", 2), "b");
}

TEST(FieldList, SplitAndSortSkipEmptyFieldsAndLeaveThePipe) {
  // Starts from ";" to show that SplitToList leaves "|" behind and does not restore what was set
  // before it.
  SetFieldSeparator(';');
  std::vector<std::string> list{"old"};
  SplitToList(',', ",b,,a,", list);
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(FieldSeparator(), '|');

  // Equal names in different case are both kept, and the result ends with a separator even where
  // the input did not.
  EXPECT_EQ(SortFields(';', "pear;Apple;;banana;apple"), "Apple;apple;banana;pear;");
  EXPECT_EQ(SortFields(';', ""), "");
  // Bytes above 127 are not folded, so UTF-8 letters sort after A-Z.
  EXPECT_EQ(SortFields(',', "\xC3\xA4pfel,Zebra,apfel"), "apfel,Zebra,\xC3\xA4pfel,");
}

}  // namespace
}  // namespace vlm
