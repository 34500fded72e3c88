// Wide string lists and wide text files: marks, code pages, line breaks,
// case-insensitive lookups and index errors.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/text/lists/wide_string_list.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "platform/testing/temp_folder.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

std::string WideListFixture(const std::string& name) { return std::string(VLM_FIXTURES_DIR) + name; }

TEST(WideStringList, BigEndianFileSavesAsLittleEndianWithMark) {
  testing::TempFolder tmp;
  TWideStringList list;
  list.LoadFromFile(WideListFixture("wide_utf16be.txt"));
  // The byte order mark sets saveUnicode, and that makes the save below write UTF-16. The byte
  // order of the source is not kept.
  EXPECT_TRUE(list.saveUnicode);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[2], u"Smile \U0001F600");
  list.SaveToFile(tmp / "out.txt");
  EXPECT_TRUE(list.saved);
  // The UTF-8 fixture holds the same text, so the expected bytes do not depend on the list's own
  // reading.
  const std::u16string expected = codepage::Utf8ToUtf16(testing::ReadFileBytes(WideListFixture("wide_utf8.txt")));
  EXPECT_EQ(tmp.Read("out.txt"), EncodeUtf16LEWithMark(expected));
}

TEST(WideStringList, MarklessFilesReadAsUtf8ElseWindows1252) {
  testing::TempFolder tmp;
  TWideStringList list;
  list.LoadFromFile(WideListFixture("wide_ascii.txt"));
  // Without a mark saveUnicode is off, so plain ASCII goes back to disk byte for byte.
  EXPECT_FALSE(list.saveUnicode);
  EXPECT_EQ(list.Count(), 4);
  list.SaveToFile(tmp / "ascii.txt");
  EXPECT_EQ(tmp.Read("ascii.txt"), testing::ReadFileBytes(WideListFixture("wide_ascii.txt")));

  list.LoadFromFile(WideListFixture("wide_utf8.txt"));
  EXPECT_EQ(list[1], u"Preis: 12 € – günstig");
  // Accented letters in Windows-1252 are single bytes that do not form valid UTF-8 here, which is
  // what triggers the fallback.
  list.LoadFromFile(WideListFixture("wide_cp1252.txt"));
  EXPECT_EQ(list[0], u"Café “quoted”");
  EXPECT_THROW(list.LoadFromFile(tmp / "missing.txt"), FileError);
}

TEST(WideStringList, OddUtf16LengthDropsTheLastByte) {
  TWideStringList list;
  // The length must be given because the literal holds zero bytes. Its seven bytes are the mark,
  // two whole units and a lone 'c', half a unit that is dropped.
  list.LoadFromBytes(
      std::string("\xFF\xFE"
                  "a\0b\0c",
                  7));
  EXPECT_EQ(list.Text(), u"ab\r\n");
}

TEST(WideStringList, SetTextSplitsAtEveryLineBreak) {
  TWideStringList list;
  // "\r\n" is one break and the "\r" after it ends an empty line. "\n" followed by U+2028 also
  // counts as one break, so there are four lines, not five.
  list.SetText(u"a\r\n\rb\n\u2028c");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], u"a");
  EXPECT_EQ(list[1], u"");
  EXPECT_EQ(list[2], u"b");
  EXPECT_EQ(list[3], u"c");
  // A zero character and a vertical tab break lines too, and a break at the end adds no empty
  // line.
  list.SetText(std::u16string(u"x\0y\v", 4));
  EXPECT_EQ(list.Text(), u"x\r\ny\r\n");
}

TEST(WideStringList, IndexOfAndSortIgnoreCase) {
  TWideStringList list;
  for (const char16_t* s : {u"zebra", u"äpfel", u"Apple", u"ÉCOLE"}) list.Add(s);
  // The lookup folds letters beyond ASCII as well, so "ÄPFEL" finds "äpfel".
  EXPECT_EQ(list.IndexOf(u"ZEBRA"), 0);
  EXPECT_EQ(list.IndexOf(u"ÄPFEL"), 1);
  EXPECT_EQ(list.IndexOf(u"école"), 3);
  EXPECT_EQ(list.IndexOf(u"pear"), -1);
  list.Sort();
  EXPECT_EQ(list[0], u"Apple");
  EXPECT_EQ(list[1], u"zebra");  // "ä" and "É" sort by code point, after the ASCII letters
  EXPECT_TRUE(CompareWideTextNoCase(u"abc", u"ABD") < 0);
}

TEST(WideStringList, ObjectsIndexErrorsAndChangeEvents) {
  TWideStringList list;
  int changes = 0, changings = 0;
  list.onChange = [&] { ++changes; };
  list.onChanging = [&] { ++changings; };
  int a = 1, b = 2;
  list.AddObject(u"one", &a);
  list.AddObject(u"two", &b);
  // Put replaces the text and leaves the object in place.
  list.Put(0, u"uno");
  EXPECT_EQ(list.GetObject(0), &a);
  // Objects travel with their texts. The exchange gives two/b, uno/a, and moving item 0 to place 1
  // turns that into uno/a, two/b.
  list.Exchange(0, 1);
  EXPECT_EQ(list[0], u"two");
  EXPECT_EQ(list.GetObject(1), &a);
  list.Move(0, 1);
  EXPECT_EQ(list[1], u"two");
  EXPECT_EQ(list.GetObject(1), &b);

  changes = changings = 0;
  // Between BeginUpdate and EndUpdate the two edits are reported as one: a single onChanging and a
  // single onChange.
  list.BeginUpdate();
  list.Add(u"three");
  list.Delete(0);
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(changings, 1);

  // The list holds two items here, so 0 and 1 are valid. Insert also takes 2, which appends, so 3
  // is its first bad index. Move needs an existing place at both ends.
  for (auto bad : std::vector<std::function<void()>>{
           [&] { list.Get(2); }, [&] { list.Delete(-1); }, [&] { list.Insert(3, u"x"); }, [&] { list.Exchange(0, 5); },
           [&] { list.PutObject(9, nullptr); }, [&] { list.Move(0, 2); }, [&] { list.Move(-1, 0); }}) {
    try {
      bad();
      ADD_FAILURE() << "no error";
    } catch (const StringListError& e) {
      EXPECT_STREQ(e.what(), "List Index error");
    }
  }
  // A refused move keeps every item, and the list still reports changes.
  EXPECT_EQ(list.Text(), u"two\r\nthree\r\n");
  changes = 0;
  list.Insert(2, u"end");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(changes, 1);

  TWideStringList copy;
  copy.AddStrings(list);
  EXPECT_TRUE(copy.Equals(list));
  // Equals compares exactly, unlike IndexOf, so a change of case is enough to make the lists
  // differ.
  copy.Put(0, u"TWO");
  EXPECT_FALSE(copy.Equals(list));
  // Byte strings are read as UTF-8 and appended after the three items already there.
  copy.AddStrings(std::vector<std::string>{"caf\xC3\xA9"});
  EXPECT_EQ(copy[3], u"café");
}

TEST(WideStringList, RefusedConversionWritesNothing) {
  TWideStringList list;
  list.Add(u"price 5 €");
  // The handler is asked because saveUnicode is off and the text is not plain ASCII. A refusal
  // leaves both the stream and the saved flag untouched.
  list.onConfirmConversion = [](bool& allowed) { allowed = false; };
  std::ostringstream out;
  list.SaveToStream(out);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(list.saved);
  // With no handler the conversion goes ahead, as UTF-8 without a mark.
  list.onConfirmConversion = nullptr;
  list.SaveToStream(out);
  EXPECT_EQ(out.str(), "price 5 \xE2\x82\xAC\r\n");
  EXPECT_TRUE(list.saved);
}

TEST(WideText, FilesAndUtf8Conversion) {
  testing::TempFolder tmp;
  // A missing file reads as an empty text here, where LoadFromFile throws FileError.
  EXPECT_EQ(LoadWideTextFile(tmp / "none.txt"), u"");
  // The missing folder is created, and each line is written with "\r\n", the last one too. That
  // makes six units, or 12 bytes, plus the two of the mark.
  SaveWideTextFile(tmp / "sub/w.txt", u"a\nb");
  EXPECT_EQ(tmp.Read("sub/w.txt"), std::string("\xFF\xFE"
                                               "a\0\r\0\n\0b\0\r\0\n\0",
                                               14));
  EXPECT_EQ(LoadWideTextFile(tmp / "sub/w.txt"), u"a\r\nb\r\n");
  tmp.Write("bom8.txt", "\xEF\xBB\xBFx\xC3\xA9");
  EXPECT_EQ(LoadWideTextFile(tmp / "bom8.txt"), u"xé\r\n");

  struct Row {
    std::u16string text;
    std::string utf8;
  };
  // A surrogate without its partner becomes U+FFFD, whether it is a high one before "x" or a low
  // one at the end. A proper pair gives one four-byte sequence.
  for (const Row& r : {Row{u"", ""}, Row{u"\u00E9", "\xC3\xA9"}, Row{u"\u20AC", "\xE2\x82\xAC"},
                       Row{u"\U0001F600", "\xF0\x9F\x98\x80"}, Row{std::u16string(1, 0xD800) + u"x", "\xEF\xBF\xBDx"},
                       Row{u"a" + std::u16string(1, 0xDC00), "a\xEF\xBF\xBD"}})
    EXPECT_EQ(WideToUtf8(r.text), r.utf8);
}

}  // namespace
}  // namespace vlm
