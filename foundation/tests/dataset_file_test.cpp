// Table files: the XML packet and the compact form, loading by content,
// failures that name the file, and adding a column to a stored table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <zlib.h>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/search/search_options.h"
#include "platform/testing/temp_folder.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

std::string Fixture() { return testing::FixturePath(VLM_FIXTURES_DIR, "page_table/Web.xml"); }

// Values and nullness of every record, in file order.
void ExpectSameTable(const TableContents& a, const TableContents& b) {
  // Sizes are asserted before any indexing, so the loops below cannot run past the end of the
  // second table. A failed assert leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.fields.size(), b.fields.size());
  for (std::size_t c = 0; c < a.fields.size(); ++c) {
    EXPECT_EQ(a.fields[c].name, b.fields[c].name);
    EXPECT_EQ(a.fields[c].type, b.fields[c].type) << a.fields[c].name;
    EXPECT_EQ(a.fields[c].size, b.fields[c].size) << a.fields[c].name;
  }
  // Rows are compared by position, so a changed record order counts as a difference even if the
  // values are all there.
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t r = 0; r < a.rows.size(); ++r)
    for (std::size_t c = 0; c < a.fields.size(); ++c)
      EXPECT_TRUE((*a.rows[r])[c] == (*b.rows[r])[c]) << "row " << r << ", " << a.fields[c].name;
}

// The fixture with one token replaced.
std::string Damaged(std::string text, std::string_view from, std::string_view to) {
  // Only the first occurrence is replaced, so the token must be specific enough to hit the
  // intended element.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The check above reports a token that the fixture no longer holds. This guard then returns the
  // text unchanged, because replace at npos would throw.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PageTableStoreFile, FixtureKeepsEveryByteThroughBothForms) {
  Dataset table;
  LoadDataSetFile(table, Fixture());
  // This count is also the baseline for the test of broken files, where every failed load must
  // leave 12 records.
  ASSERT_EQ(table.RecordCount(), 12);

  ASSERT_TRUE(table.Locate("W_ID", 1));
  std::string allBytes;
  // The counter is an int because a char could not reach 256. The blob in record 1 must hold every
  // byte value once, from 0 to 255, so a NUL or a high byte lost on loading shows here.
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  EXPECT_EQ(table.FieldByName("W_PAGE").AsString(), allBytes);
  EXPECT_EQ(table.FieldByName("W_MENUNAME").AsString(), "\xC3\xEB\xE0\xE2\xED\xE0\xFF");  // Windows-1251 bytes
  EXPECT_DOUBLE_EQ(table.FieldByName("W_PRICE").AsFloat(), 1.5);
  ASSERT_TRUE(table.Locate("W_ID", 22));
  // Null and empty are different states: one field of this record is null, while the other is not.
  EXPECT_TRUE(table.FieldByName("W_NOTINMENU").IsNull());
  EXPECT_FALSE(table.FieldByName("W_LANGUAGE").IsNull());
  ASSERT_TRUE(table.Locate("W_ID", 5));
  // The name is spelled in another case here, so lookup must ignore case. Line breaks and tabs are
  // worth a check because an XML parser turns them into spaces inside attributes unless they are
  // written as character references.
  EXPECT_EQ(table.FieldByName("W_Menuname").AsString(), "line one\r\ntab\tend");

  // Control characters XML cannot carry must come back too.
  const std::string controls("ctl\x01\x00\x1F\x7F", 7);
  ASSERT_TRUE(table.Locate("W_ID", 3));
  // Edit opens the record and Post stores the change. The table contents are copied only after
  // that, so the control characters take part in every comparison below.
  table.Edit();
  table.FieldByName("W_MENUNAME").SetString(controls);
  table.Post();

  testing::TempFolder tmp;
  const TableContents original = table.Contents();
  // The extension picks the form and its case does not matter: .xml and .XML give XML, .cds gives
  // the compact form.
  for (const std::string name : {"Web.xml", "copy.XML", "Web.cds"}) {
    SaveDataSetFile(table, tmp / name);
    const std::string first = testing::ReadFileBytes(tmp / name);
    // Saved again over the existing file: the bytes must depend on the table alone, not on the
    // time or on what the file held before.
    SaveDataSetFile(table, tmp / name);
    EXPECT_EQ(testing::ReadFileBytes(tmp / name), first) << name << ": one table, one set of bytes";
    EXPECT_EQ(first.starts_with("<?xml"), name != "Web.cds") << name;
    ExpectSameTable(ReadDataSetFile(tmp / name), original);
  }
  const std::string saved = testing::ReadFileBytes(tmp / "Web.xml");
  EXPECT_NE(saved.find("<DATAPACKET Version=\"2.0\">"), std::string::npos);
  // The record was edited above, yet the saved file must carry no row state marks.
  EXPECT_EQ(saved.find("RowState"), std::string::npos);
  // An independent check that the file is well-formed XML. It needs xmllint on the machine, since
  // the shell returns a non-zero status when the command is missing.
  EXPECT_EQ(std::system(("xmllint --noout '" + tmp / "Web.xml" + "'").c_str()), 0);

  // A compact file named .xml still loads: the content decides.
  std::rename((tmp / "Web.cds").c_str(), (tmp / "misnamed.xml").c_str());
  ExpectSameTable(ReadDataSetFile(tmp / "misnamed.xml"), original);
}

TEST(PageTableStoreFile, BrokenFilesFailWithTheirNameAndLeaveTheTableAlone) {
  testing::TempFolder tmp;
  Dataset table;
  // The table is loaded once and stays in use for all the cases, so each failed load is tried on a
  // table that already holds data.
  LoadDataSetFile(table, Fixture());
  SaveDataSetFile(table, tmp / "Web.cds");
  const std::string xml = testing::ReadFileBytes(Fixture());
  std::string cds = testing::ReadFileBytes(tmp / "Web.cds");
  std::string flipped = cds;
  // Flips one bit in the middle byte. The length stays the same, so the checksum has to notice it.
  flipped[cds.size() / 2] ^= 0x20;

  struct Case {
    // The reason is a fragment that must appear in the error message, so each case fails for its
    // own fault and not for some other one.
    std::string name, bytes, reason;
  };
  // Some inputs sit right at an edge. The id 2147483648 is one more than a 32-bit integer holds.
  // The 600 letters before the bad Base64 group are a multiple of four, so the fault comes only
  // after 450 valid bytes. Renaming W_PRICE to W_MENUNAME clashes with W_Menuname only if names
  // are compared without case.
  const std::vector<Case> cases = {
      {"half.xml", xml.substr(0, xml.size() / 2), "malformed XML"},
      {"half.cds", cds.substr(0, cds.size() / 2), "truncated"},
      {"flipped.cds", flipped, "checksum"},
      {"empty.xml", "", "empty"},
      {"text.xml", "hello", "neither"},
      {"other.xml", "<html/>", "not DATAPACKET"},
      {"norows.xml", "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS/></METADATA></DATAPACKET>", "ROWDATA"},
      {"badint.xml",
       "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"W_ID\" fieldtype=\"i4\"/></FIELDS></METADATA>"
       "<ROWDATA><ROW W_ID=\"1\"/><ROW W_ID=\"x1\"/></ROWDATA></DATAPACKET>",
       "row 2, field 'W_ID'"},
      {"badblob.xml",
       "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"W_PAGE\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
       "</FIELDS></METADATA><ROWDATA><ROW W_PAGE=\"@@@@\"/></ROWDATA></DATAPACKET>",
       "Base64"},
      {"badlongblob.xml",
       "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"W_PAGE\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
       "</FIELDS></METADATA><ROWDATA><ROW W_PAGE=\"" +
           std::string(600, 'A') + "@AAA\"/></ROWDATA></DATAPACKET>",
       "row 1, field 'W_PAGE': invalid Base64"},
      // A damaged token must not make the table lose a row or a column unseen.
      {"renamedrow.xml", Damaged(xml, "<ROW W_ID=\"4\"", "<ROWX W_ID=\"4\""), "unknown element <ROWX> inside ROWDATA"},
      {"renamedfield.xml", Damaged(xml, "W_Menuname=\"Page 3\"", "W_Menunamf=\"Page 3\""),
       "the attribute 'W_Menunamf' names no field"},
      {"renamedmeta.xml", Damaged(xml, "<PARAMS", "<PARAMX"), "unknown element <PARAMX> inside METADATA"},
      {"fieldelement.xml", Damaged(xml, "<FIELD attrname=\"W_PRICE\"", "<FIELDX attrname=\"W_PRICE\""),
       "unknown element <FIELDX> inside FIELDS"},
      {"rowtext.xml", Damaged(xml, "<ROWDATA>", "<ROWDATA>stray"), "text inside ROWDATA"},
      // Rows outside the one ROWDATA, which a reader of that element alone would drop.
      {"secondrowdata.xml", Damaged(xml, "<ROW W_ID=\"10\"", "</ROWDATA><ROWDATA><ROW W_ID=\"10\""),
       "a second ROWDATA inside DATAPACKET"},
      {"rowinpacket.xml", Damaged(xml, "</ROWDATA>", "</ROWDATA><ROW W_ID=\"99\"/>"),
       "unknown element <ROW> inside DATAPACKET"},
      {"rowsafter.xml", xml + "<ROW W_ID=\"99\"/>", "content beside the DATAPACKET element"},
      {"textafter.xml", xml + "junk", "content beside the DATAPACKET element"},
      {"textbefore.xml", Damaged(xml, "<DATAPACKET", "junk<DATAPACKET"), "content beside the DATAPACKET element"},
      {"blanksbefore.xml", std::string(1 << 20, ' ') + "junk" + xml, "neither"},
      {"secondmeta.xml", Damaged(xml, "<ROWDATA>", "<METADATA/><ROWDATA>"), "a second METADATA"},
      {"fieldchild.xml", Damaged(xml, "fieldtype=\"r8\"/>", "fieldtype=\"r8\"><FIELDS/></FIELD>"),
       "unknown element <FIELDS> inside FIELD"},
      {"bigid.xml", Damaged(xml, "W_ID=\"3\"", "W_ID=\"2147483648\""), "outside the range of a i4 field"},
      {"badbool.xml", Damaged(xml, "W_NOTINMENU=\"TRUE\"", "W_NOTINMENU=\"TRUX\""), "W_NOTINMENU"},
      {"baddate.xml", Damaged(xml, "W_DATE=\"20240204\"", "W_DATE=\"20241304\""), "W_DATE"},
      {"casetwice.xml", Damaged(xml, "attrname=\"W_PRICE\"", "attrname=\"W_MENUNAME\""), "two fields named"},
      {"valuetwice.xml", Damaged(xml, "W_ID=\"3\"", "W_ID=\"3\" W_Id=\"3\""), "given twice"},
  };
  for (const Case& c : cases) {
    const std::string path = tmp.Write(c.name, c.bytes);
    // A try block instead of EXPECT_THROW, because the message has to be read: it must name the
    // file as well as the reason. Any other exception type leaves the loop and fails the test.
    try {
      LoadDataSetFile(table, path);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const DatasetError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // A load must either succeed completely or change nothing, so the record count is checked
    // after each failure.
    EXPECT_EQ(table.RecordCount(), 12) << c.name;
  }
  EXPECT_THROW(LoadDataSetFile(table, tmp / "missing.xml"), DatasetError);
}

// Every date a save writes loads again; one it could not write back stops
// the save and leaves the old file alone.
TEST(PageTableStoreFile, DatesOutsideTheYears0To9999AreNeverWritten) {
  testing::TempFolder tmp;
  // The two ends of the writable range: the start of year 0 and the last millisecond of year 9999.
  // Adding or subtracting 1 moves by a whole day, just outside.
  const double first = EncodeDateTime({0, 1, 1}), last = EncodeDateTime({9999, 12, 31, 23, 59, 59, 999});
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    bool writable;
  } cases[] = {{first, true},  {last, true},    {first - 1, false}, {last + 1, false},
               {1e300, false}, {-1e300, false}, {nan, false},       {inf, false}};
  for (const auto& c : cases) {
    TableContents table;
    table.fields = {FieldDef{"W_DATE", FieldType::DateTime, 0}};
    // Rows are shared pointers to constant value lists, so a row is built complete and not changed
    // afterwards.
    table.rows = {std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(c.value)})};
    for (const std::string name : {"Web.xml", "Web.cds"}) {
      // Writes placeholder content first, so that a refused save can be shown to have left the
      // existing file as it was.
      const std::string path = tmp.Write(name, "old");
      if (c.writable) {
        WriteDataSetFile(table, path);
        EXPECT_DOUBLE_EQ(*(*ReadDataSetFile(path).rows[0])[0].AsFloatPtr(), c.value) << name;
      } else {
        EXPECT_THROW(WriteDataSetFile(table, path), DatasetError) << name << " " << c.value;
        EXPECT_EQ(tmp.Read(name), "old");
      }
    }
    // The validity check and the decoder must agree with the writer about the limits. If one of
    // them accepted more, a date could pass the check and then fail on saving.
    EXPECT_EQ(IsValidDateTime(c.value), c.writable) << c.value;
    if (!c.writable) {
      EXPECT_THROW(DecodeDateTime(c.value), std::out_of_range) << c.value;
    }
  }
}

// A compact file around a payload of our own making, with true sizes and a
// true checksum: only the payload's counts can be wrong (or the stated
// uncompressed size, when given).
std::string CompactFileAround(const std::string& payload, std::uint64_t statedSize = ~std::uint64_t{0}) {
  // The buffer starts at zlib's worst-case size. The variable goes into compress2 as the capacity
  // and comes back as the real length, which the resize below uses.
  uLongf packedSize = compressBound(static_cast<uLong>(payload.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(payload.data()),
            static_cast<uLong>(payload.size()), 1);
  packed.resize(packedSize);
  // Writes the low byte first: the number 1 in two bytes becomes 01 00.
  auto put = [](std::string& out, std::uint64_t n, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(n >> (8 * i));
  };
  // The length is given explicitly so that just these 8 bytes go in. With two 2-byte numbers and
  // two 8-byte sizes the header comes to 28 bytes, and the checksum at the end adds 4.
  std::string file("VCDS\r\n\x1a\n", 8);
  put(file, 1, 2);
  put(file, 0, 2);
  // The largest 64-bit value stands for "no size given", in which case the true payload size is
  // written.
  put(file, statedSize == ~std::uint64_t{0} ? payload.size() : statedSize, 8);
  put(file, packed.size(), 8);
  file += packed;
  // Covers the header and the packed data, so it must be computed last. A false stated size is
  // therefore covered by a matching checksum, and the reader gets as far as the size itself.
  put(file, crc32(0, reinterpret_cast<const Bytef*>(file.data()), static_cast<uInt>(file.size())), 4);
  return file;
}

// Builds payload numbers in the same low-byte-first order as the file header. A negative argument
// wraps to unsigned, so -5 in four bytes becomes FB FF FF FF, which reads back as -5.
std::string Le(std::uint64_t n, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(n >> (8 * i));
  return out;
}

TEST(PageTableStoreFile, ForgedCompactCountsAreRefusedBeforeAllocating) {
  // One column as the payload stores it: name length, name, type number, size, one more number,
  // and the length of a type name, here zero. That is 24 bytes; the 8-byte row count follows the
  // last column.
  const std::string idColumn = Le(4, 4) + "W_ID" + Le(3, 4) + Le(0, 4) + Le(0, 4) + Le(0, 4);
  const struct {
    const char* name;
    std::string payload;
    const char* reason;
  } cases[] = {
      {"endless rows without columns", Le(0, 4) + Le(~std::uint64_t{0}, 8), "row count"},
      {"more rows than bytes", Le(1, 4) + idColumn + Le(1000, 8) + std::string(10, '\0'), "row count"},
      {"more columns than bytes", Le(0xFFFFFFFF, 4) + std::string(64, '\0'), "column count"},
      {"integer beyond 32 bits", Le(1, 4) + idColumn + Le(1, 8) + "\x01" + Le(std::uint64_t{1} << 31, 8),
       "does not fit"},
      {"text in an integer column", Le(1, 4) + idColumn + Le(1, 8) + "\x04" + Le(1, 4) + "x", "does not fit"},
      {"one column twice", Le(2, 4) + idColumn + idColumn + Le(0, 8), "repeated name"},
      // Found by fuzzing: columns the XML form could not write back the same.
      {"a size XML refuses", Le(1, 4) + Le(4, 4) + "W_ID" + Le(3, 4) + Le(-5, 4) + Le(0, 4) + Le(0, 4) + Le(0, 8),
       "impossible size"},
      {"a type name against its number",
       Le(1, 4) + Le(4, 4) + "W_ID" + Le(9, 4) + Le(0, 4) + Le(0, 4) + Le(1, 4) + "*" + Le(0, 8), "contradicts"},
      {"a NUL in a name",
       Le(1, 4) + Le(2, 4) + std::string("W\0", 2) + Le(1, 4) + Le(0, 4) + Le(0, 4) + Le(0, 4) + Le(0, 8), "NUL"},
  };
  for (const auto& c : cases) {
    const std::string file = CompactFileAround(c.payload);
    try {
      // Read directly from memory, so the message is checked for the reason only and not for a
      // file name.
      ReadPacket(file);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const DatasetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // The file is tiny, 32 bytes of header and checksum plus 14 of packed data, yet it claims the
  // largest possible 64-bit row count. File size alone gives no warning.
  EXPECT_EQ(CompactFileAround(Le(0, 4) + Le(~std::uint64_t{0}, 8)).size(), 46u);
}

// Files are written and read in blocks and windows far smaller than large
// values: values across every boundary come back whole, a file holds the
// same bytes as the packet in memory, and the compressed stream must give
// exactly the size its header states.
TEST(PageTableStoreFile, LargeValuesStreamThroughBothForms) {
  TableContents table;
  table.fields = {FieldDef("W_ID", FieldType::Integer), FieldDef("W_PAGE", FieldType::Blob),
                  FieldDef("W_NOTE", FieldType::String, 0)};
  int id = 0;
  // The sizes lie just beside 65536 and a little past 1 MiB, where a block edge would fall inside
  // a value; zero and one cover the smallest cases.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65537},
                                 std::size_t{(1 << 20) + 7}, std::size_t{3 << 20}}) {
    std::string bytes(size, '\0');
    // The pattern repeats every 251 bytes. As 251 is prime, it never lines up with blocks of a
    // power of two, so a lost, repeated or swapped block changes the bytes.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + size) % 251);
    // Odd rows: text XML cannot carry (goes as Base64); even rows: text to escape.
    std::string note = ++id % 2 ? "\x01" : "&<\"\t\r\n>'";
    // Grows with the blob, up to 1.5 MiB, so long text meets the block edges too, behind a prefix
    // that needs Base64 or escaping.
    note += std::string(size / 2, 'a');
    table.rows.push_back(
        std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(id), Value(bytes), Value(note)}));
  }
  testing::TempFolder tmp;
  for (const char* name : {"Web.xml", "Web.cds"}) {
    const std::string file = tmp / name;
    WriteDataSetFile(table, file);
    // The streamed file and the packet built in memory must match byte for byte, with the form
    // taken from the file name in both cases.
    EXPECT_EQ(ReadTableFileBytes(file), WritePacket(table, PacketFormatForFileName(file))) << name;
    ExpectSameTable(ReadDataSetFile(file), table);
  }

  // The reader lets the parsed file go as rows are read; a fault far into a
  // large file still names its line.
  TableContents large{table.fields, {}};
  for (int i = 1; i <= 24; ++i)
    large.rows.push_back(std::make_shared<const std::vector<Value>>(
        std::vector<Value>{Value(i), Value(std::string(1 << 20, 'b')), Value("note")}));
  std::string xml = WritePacket(large, PacketFormat::Xml);
  // Makes sure the input really is large; with a small one the line number check below would prove
  // little.
  ASSERT_GT(xml.size(), std::size_t{20} << 20);
  const std::string lastId = "<ROW W_ID=\"24\"";
  // Searches from the end and keeps the offset. It is still valid after the replacement, because
  // only text from that point on changes.
  const std::size_t lastRow = xml.rfind(lastId);
  xml.replace(lastRow, lastId.size(), "<ROW W_ID=\"x\"");
  // Lines count from 1, so the number is the line breaks before the damaged row plus one.
  const auto line = std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(lastRow), '\n') + 1;
  try {
    ReadPacket(xml);
    ADD_FAILURE() << "a damaged last row loaded";
  } catch (const DatasetError& e) {
    EXPECT_NE(std::string(e.what()).find("(line " + std::to_string(line) + ")"), std::string::npos) << e.what();
  }

  // Zero columns and zero rows: 4 + 8 = 12 bytes. It is first loaded with its true size, so the
  // failures that follow can come only from the stated size.
  const std::string emptyTable = Le(0, 4) + Le(0, 8);
  EXPECT_NO_THROW(ReadPacket(CompactFileAround(emptyTable)));
  // States 11, 13 and 4012 bytes for a payload of 12. Too small and too large must both be
  // refused, even when off by a single byte.
  for (const std::uint64_t stated : {emptyTable.size() - 1, emptyTable.size() + 1, emptyTable.size() + 4000}) {
    try {
      ReadPacket(CompactFileAround(emptyTable, stated));
      ADD_FAILURE() << "stated size " << stated << " loaded";
    } catch (const DatasetError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot be decompressed"), std::string::npos) << stated << ": " << e.what();
    }
  }
}

// The first version of the compact form, compressed in blocks on several
// threads: the result is still one zlib stream that a single whole-stream
// inflate reads (as earlier readers did), about as small as one stream, and
// files written as one stream by earlier writers still load.
TEST(PageTableStoreFile, CompactFilesAreOneZlibStreamEitherWay) {
  TableContents table;
  table.fields = {FieldDef("W_ID", FieldType::Integer), FieldDef("W_PAGE", FieldType::Blob)};
  std::string words;
  // The factor 7919 scatters the numbers so neighbouring words differ. The text still compresses
  // well, which gives the size comparison below something to measure.
  for (int i = 0; i < 400; ++i) words += "word" + std::to_string(i * 7919 % 1000) + " ";
  for (int id = 1; id <= 1500; ++id)  // about 4.5 MB: several blocks, with values across their edges
    table.rows.push_back(std::make_shared<const std::vector<Value>>(
        std::vector<Value>{Value(id), Value(std::to_string(id) + words.substr(id % 500, 3000))}));
  // The second table has the same columns and no rows, which covers a payload far smaller than one
  // block.
  for (const TableContents& t : {table, TableContents{table.fields, {}}}) {
    const std::string payload = CompactPayload(t);
    const std::string file = WrapCompactPayload(payload);
    // Cuts off the 28 header bytes and the 4 checksum bytes, leaving only the zlib stream.
    const std::string packed = file.substr(28, file.size() - 32);
    // One byte more than needed, so a stream that inflates to one byte too many shows up as a
    // different length instead of being cut to fit.
    std::string inflated(payload.size() + 1, '\0');
    uLongf size = static_cast<uLongf>(inflated.size());
    // The size goes in as the capacity and comes back as the inflated length. Z_OK means a single
    // call reached the end of the stream.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
              Z_OK);
    inflated.resize(size);
    EXPECT_TRUE(inflated == payload) << t.rows.size() << " rows";

    const std::string oneStream = CompactFileAround(payload);
    // Allows 2 percent for compressing in separate blocks. The extra 16 bytes matter for the empty
    // table, where 2 percent of a few bytes is nothing.
    EXPECT_LE(packed.size(), (oneStream.size() - 32) * 102 / 100 + 16) << t.rows.size() << " rows";
    // The other direction: a file packed as one stream and one packed in blocks must load to the
    // same table.
    ExpectSameTable(ReadPacket(oneStream), t);
    ExpectSameTable(ReadPacket(file), t);
  }
}

TEST(PageTableStoreFile, AddingAColumnKeepsRecordsAndTheFileForm) {
  testing::TempFolder tmp;
  const std::string xmlFile = tmp.Write("Web.xml", testing::ReadFileBytes(Fixture()));
  const std::string before = testing::ReadFileBytes(xmlFile);
  bool present = false;

  // The return value says whether a column was added, while the last argument says whether the
  // column is there afterwards. The name matches an existing field in another case, so nothing is
  // added and the file is not rewritten.
  EXPECT_FALSE(AddFieldToDataSetFile(xmlFile, "w_menuname", 100, 1, present));
  EXPECT_TRUE(present);
  EXPECT_EQ(testing::ReadFileBytes(xmlFile), before);  // byte for byte

  // Taken before the column is added, as the reference for the comparison below.
  const TableContents old = ReadDataSetFile(xmlFile);
  // The last number is the field type: 5 comes back as Boolean from the saved file.
  EXPECT_TRUE(AddFieldToDataSetFile(xmlFile, "W_FLOATOFF", 0, 5, present));
  EXPECT_TRUE(present);
  EXPECT_TRUE(testing::ReadFileBytes(xmlFile).starts_with("<?xml"));  // stays XML
  const TableContents widened = ReadDataSetFile(xmlFile);
  ASSERT_EQ(widened.fields.size(), old.fields.size() + 1);
  EXPECT_EQ(widened.fields.back().type, FieldType::Boolean);
  ASSERT_EQ(widened.rows.size(), old.rows.size());
  for (std::size_t r = 0; r < old.rows.size(); ++r) {
    for (std::size_t c = 0; c < old.fields.size(); ++c) EXPECT_TRUE((*widened.rows[r])[c] == (*old.rows[r])[c]);
    // Existing records have no value for the new column and must read as null, not as false.
    EXPECT_TRUE(widened.rows[r]->back().IsNull());
  }

  // A compact file stays compact; an unusual type number is kept as text.
  Dataset table;
  LoadDataSetFile(table, xmlFile);
  SaveDataSetFile(table, tmp / "Web.cds");
  // Type 35 must survive the save and come back as the same number.
  EXPECT_TRUE(AddFieldToDataSetFile(tmp / "Web.cds", "W_GUID", 38, 35, present));
  EXPECT_TRUE(IsCompactPacket(testing::ReadFileBytes(tmp / "Web.cds")));
  EXPECT_EQ(ReadDataSetFile(tmp / "Web.cds").fields.back().type, static_cast<FieldType>(35));

  EXPECT_THROW(AddFieldToDataSetFile(tmp / "missing.xml", "W_X", 0, 1, present), DatasetError);
  // The flag was true after the previous call, so this shows that a failed call resets it.
  EXPECT_FALSE(present);
}

TEST(PageTableStoreSearchOptions, FindDialogOptionsMapToEditorOptions) {
  struct Case {
    // Both are bit sets, but with separate constants: the dialog's flags go in and the editor's
    // come out.
    unsigned find, search;
  };
  // The multi-item bit is set in every result, even for no flags at all. The down bit appears only
  // when the dialog asked for it, so its absence means searching up.
  for (const Case& c : std::vector<Case>{
           {0, kSearchMultiItem},
           {kFindMatchCase | kFindDown, kSearchMultiItem | kSearchMatchCase | kSearchDown},
           {kFindWholeWord, kSearchMultiItem | kSearchWholeWord},
       })
    EXPECT_EQ(FindOptionsToSearchOptions(c.find), c.search) << c.find;
}

}  // namespace
}  // namespace vlm
