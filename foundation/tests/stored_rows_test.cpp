// Saving copies the rows that did not change from the XML file they were read
// from, and the streamed read of that file: the bytes written are always the
// ones a full encoding gives, and the streamed read agrees with the full
// XML parse or leaves the file to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/dataset/xml_row_reader.h"
#include "platform/dataset/dataset_error.h"
#include "platform/testing/mutants.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Counts the bytes copied from a file rather than encoded.
class CopyCountingSink : public StringPacketSink {
 public:
  std::uint64_t copied = 0;

 protected:
  void DeliverFromFile(int fd, std::uint64_t offset, std::uint64_t length) override {
    copied += length;
    StringPacketSink::DeliverFromFile(fd, offset, length);
  }
};

struct Written {
  std::string bytes;
  std::uint64_t copied = 0;
};

Written WriteCounting(const TableContents& table) {
  CopyCountingSink sink;
  WritePacket(table, PacketFormat::Xml, sink);
  const std::uint64_t copied = sink.copied;
  return {sink.Take(), copied};
}

// What a save without any kept rows writes.
std::string FullyEncoded(TableContents table) {
  table.stored = nullptr;
  return WritePacket(table, PacketFormat::Xml);
}

TableContents PagesTable(int rows) {
  TableContents table;
  table.fields = {FieldDef("W_ID", FieldType::Integer), FieldDef("W_MENUNAME", FieldType::String, 100),
                  FieldDef("W_DATE", FieldType::Date), FieldDef("W_PAGE", FieldType::Blob)};
  for (int id = 1; id <= rows; ++id) {
    // Every Base64 tail (0, 1 and 2 bytes over), text to escape and text
    // that goes as Base64, and a null.
    std::string page(static_cast<std::size_t>(200 + id), '\0');
    for (std::size_t i = 0; i < page.size(); ++i)
      page[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(id)) % 256);
    const std::string name = id % 3 == 0 ? "ctl\x01" : "Page & \"" + std::to_string(id) + "\"\t<b>";
    table.rows.push_back(std::make_shared<const std::vector<Value>>(
        std::vector<Value>{Value(id), Value(name), id % 4 ? Value(45000.0 + id) : Value(), Value(page)}));
  }
  return table;
}

TEST(PageTableStoreRows, UnchangedRowsAreCopiedAndChangedOnesEncoded) {
  testing::TempFolder tmp;
  const std::string file = tmp / "Web.xml";
  WriteDataSetFile(PagesTable(40), file);
  const std::string saved = testing::ReadFileBytes(file);

  struct Case {
    const char* change;
    std::function<void(Dataset&)> apply;
    bool copies;
  };
  auto editRow = [](int id) {
    return [id](Dataset& pages) {
      ASSERT_TRUE(pages.Locate("W_ID", id));
      pages.Edit();
      pages.FieldByName("W_PAGE").SetString("changed " + std::to_string(id));
      pages.Post();
    };
  };
  const std::vector<Case> cases = {
      {"nothing", [](Dataset&) {}, true},
      {"the first row", editRow(1), true},
      {"a middle row", editRow(20), true},
      {"the last row", editRow(40), true},
      {"a row deleted",
       [](Dataset& pages) {
         ASSERT_TRUE(pages.Locate("W_ID", 7));
         pages.Delete();
       },
       true},
      {"a row inserted",
       [](Dataset& pages) {
         ASSERT_TRUE(pages.Locate("W_ID", 9));
         pages.Insert();
         pages.FieldByName("W_ID").SetInteger(99);
         pages.Post();
       },
       true},
      {"a column's width", [](Dataset& pages) { pages.MutableFieldDef(1).size = 120; }, false},
  };
  for (const Case& c : cases) {
    Dataset pages;
    LoadDataSetFile(pages, file);
    c.apply(pages);
    const TableContents contents = pages.Contents();
    const Written written = WriteCounting(contents);
    EXPECT_EQ(written.bytes, FullyEncoded(contents)) << c.change;
    EXPECT_EQ(written.copied > 0, c.copies) << c.change;
    if (std::string_view(c.change) == "nothing") {
      EXPECT_EQ(written.bytes, saved);
      EXPECT_EQ(written.copied,
                saved.size() - saved.find("<ROW ") - std::string_view("</ROWDATA>\n</DATAPACKET>\n").size());
    }
  }

  // A save remembers the new file, so the next save copies from it; the old
  // file is gone by then.
  Dataset pages;
  LoadDataSetFile(pages, file);
  editRow(5)(pages);
  SaveDataSetFile(pages, file);
  editRow(6)(pages);
  const Written next = WriteCounting(pages.Contents());
  EXPECT_GT(next.copied, 0u);
  EXPECT_EQ(next.bytes, FullyEncoded(pages.Contents()));
}

// Rows another writer laid out (its bookkeeping, other references, Base64
// with stray bits, other line breaks) load the same but are written as this
// program writes them.
TEST(PageTableStoreRows, RowsLaidOutOtherwiseAreEncodedAgain) {
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\">\n<METADATA>\n"
      "<FIELDS>\n<FIELD attrname=\"W_ID\" fieldtype=\"i4\" />\n<FIELD attrname=\"W_NAME\" fieldtype=\"string\" />\n"
      "<FIELD attrname=\"W_PAGE\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\" />\n</FIELDS>\n<PARAMS />\n</METADATA>\n"
      "<ROWDATA>\n";
  const std::string ours = "<ROW W_ID=\"1\" W_NAME=\"a &amp; b\" W_PAGE=\"QUJD\"/>\n";
  const std::vector<std::string> others = {
      "<ROW W_ID=\"2\" W_NAME=\"x\" RowState=\"4\"/>\n",
      "<ROW W_ID=\"3\" W_NAME=\"&#x41;&#66;&gt;\"/>\n",
      "<ROW W_ID=\"4\" W_PAGE=\"QR==\"/>\n",
      "<ROW W_ID=\"5\" W_NAME=\"crlf\"/>\r\n",
      "<ROW  W_ID=\"6\"/>\n",
      "<ROW W_NAME=\"order\" W_ID=\"7\"/>\n",
  };
  testing::TempFolder tmp;
  for (const std::string& other : others) {
    const std::string file = tmp.Write("Web.xml", head + ours + other + ours + "</ROWDATA>\n</DATAPACKET>\n");
    Dataset pages;
    LoadDataSetFile(pages, file);
    ASSERT_EQ(pages.RecordCount(), 3) << other;
    const TableContents contents = pages.Contents();
    const Written written = WriteCounting(contents);
    EXPECT_EQ(written.bytes, FullyEncoded(contents)) << other;
    EXPECT_EQ(written.copied, 2 * ours.size()) << other;
  }
}

// A kept row is copied only from the very file it was read from, unchanged.
TEST(PageTableStoreRows, AFileChangedSinceReadingIsNotCopiedFrom) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> change;
  };
  const std::vector<Case> cases = {
      {"replaced by another save", [](const std::string& file) { WriteDataSetFile(PagesTable(40), file); }},
      {"removed", [](const std::string& file) { std::filesystem::remove(file); }},
      {"grown in place",
       [](const std::string& file) {
         std::FILE* f = std::fopen(file.c_str(), "ab");
         std::fputs("\n", f);
         std::fclose(f);
       }},
      {"touched",
       [](const std::string& file) {
         std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
       }},
  };
  testing::TempFolder tmp;
  const std::string file = tmp / "Web.xml";
  for (const Case& c : cases) {
    WriteDataSetFile(PagesTable(30), file);
    Dataset pages;
    LoadDataSetFile(pages, file);
    c.change(file);
    const Written written = WriteCounting(pages.Contents());
    EXPECT_EQ(written.copied, 0u) << c.what;
    EXPECT_EQ(written.bytes, FullyEncoded(pages.Contents())) << c.what;
  }
}

// Gives the bytes in pieces of one byte up to `longest` bytes, so every token
// of the packet falls across the reader's buffer boundaries somewhere.
class TrickleInput : public PacketInput {
 public:
  TrickleInput(std::string_view bytes, std::mt19937& random, std::size_t longest)
      : rest_(bytes), random_(random), longest_(longest) {}
  std::ptrdiff_t Read(char* to, std::size_t room) override {
    const std::size_t n = std::min({room, rest_.size(), std::size_t{1} + random_() % longest_});
    std::copy_n(rest_.data(), n, to);
    rest_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view rest_;
  std::mt19937& random_;
  std::size_t longest_;
};

// The longest read of a run, from a byte at a time to more than the reader's buffer.
constexpr std::size_t kLongestReads[] = {1, 2, 7, 64, 4096, std::size_t{1} << 20, std::size_t{2} << 20};

bool SameTable(const TableContents& a, const TableContents& b) {
  if (a.fields.size() != b.fields.size() || a.rows.size() != b.rows.size()) return false;
  for (std::size_t c = 0; c < a.fields.size(); ++c)
    if (a.fields[c].name != b.fields[c].name || a.fields[c].type != b.fields[c].type ||
        a.fields[c].size != b.fields[c].size)
      return false;
  for (std::size_t r = 0; r < a.rows.size(); ++r)
    if (*a.rows[r] != *b.rows[r]) return false;
  return true;
}

// Whatever the streamed read takes, the full parse reads to the same table;
// a packet the full parse refuses, the streamed read never takes.
TEST(PageTableStoreRows, TheStreamedReadAgreesWithTheFullParse) {
  std::vector<std::string> packets = testing::FileTextsBelow(VLM_FIXTURES_DIR "page_table/");
  ASSERT_FALSE(packets.empty());
  const std::size_t fixtures = packets.size();
  for (std::size_t i = 0; i < fixtures; ++i)
    packets.push_back(WritePacket(ParseXmlPacket(packets[i]), PacketFormat::Xml));
  const std::string ours = WritePacket(PagesTable(12), PacketFormat::Xml);
  packets.push_back(ours);
  // Bytes the streamed read skips or looks at only once: the row bookkeeping,
  // and what stands before the first "<" however the reads cut it.
  const std::string firstRow = "<ROW W_ID=\"1\"";
  auto withRowState = [&](std::string_view state) {
    std::string packet = ours;
    return packet.insert(packet.find(firstRow) + firstRow.size(), " RowState=\"" + std::string(state) + "\"");
  };
  const std::string blankMegabyte(std::size_t{1} << 20, ' ');
  const std::vector<std::string> cases = {withRowState("4"),         withRowState(std::string_view("\0", 1)),
                                          withRowState("4\x01\x1F"), "\xEF\xBB\xBF" + ours,
                                          "\xEF\xBB\xBFjunk" + ours, " \r\n\tjunk" + ours,
                                          blankMegabyte + ours,      blankMegabyte + "junk" + ours};
  constexpr std::string_view kPieces[] = {"<",
                                          ">",
                                          "\"",
                                          "'",
                                          "=",
                                          " ",
                                          "\r\n",
                                          "/>",
                                          "<ROW ",
                                          "<ROW/>",
                                          "</ROW>",
                                          "&#",
                                          "&amp;",
                                          "&#x4",
                                          ";",
                                          "<!-- c -->",
                                          "==",
                                          "</ROWDATA>",
                                          "W_ID=\"",
                                          " vlmBase64=\"W_MENUNAME\"",
                                          " RowState=\"",
                                          "<ROWDATA>",
                                          "\xEF\xBB\xBF",
                                          std::string_view("\0", 1),
                                          "\x01"};
  std::mt19937 random(59);
  int taken = 0;
  auto check = [&](const std::string& input, std::size_t longestRead, const std::string& what) {
    TrickleInput trickle(input, random, longestRead);
    const std::optional<TableContents> streamed = ReadWrittenXmlPacket(trickle, nullptr);
    if (!streamed) return;
    ++taken;
    try {
      EXPECT_TRUE(SameTable(*streamed, ParseXmlPacket(input))) << what << ": " << input.substr(0, 2000);
    } catch (const DatasetError& e) {
      ADD_FAILURE() << what << " was taken, but the full parse says " << e.what() << ": " << input.substr(0, 2000);
    }
  };
  for (std::size_t c = 0; c < cases.size(); ++c)
    for (const std::size_t longest : kLongestReads)
      check(cases[c], longest, "case " + std::to_string(c) + " in reads of up to " + std::to_string(longest));
  for (int i = 0; i < 10000; ++i) {
    const std::string& packet = packets[random() % packets.size()];
    const std::string input = i < static_cast<int>(packets.size()) ? packet : testing::Mutate(packet, random, kPieces);
    check(input, kLongestReads[random() % std::size(kLongestReads)], "mutant " + std::to_string(i));
  }
  EXPECT_GT(taken, 100);  // the streamed read is not simply refusing everything
}

}  // namespace
}  // namespace vlm
