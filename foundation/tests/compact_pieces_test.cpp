// The compact table file in pieces: round trips through open and save keep
// every value, a save copies the texts it did not change from the file they
// were read from without inflating them, and damage is refused or reported
// where it lies, never read as other values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/dataset/compact_codec.h"
#include "foundation/core/dataset/compact_piece_text.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

std::vector<FieldDef> Columns() {
  return {FieldDef("W_ID", FieldType::Integer), FieldDef("W_MENUNAME", FieldType::String, 100),
          FieldDef("W_PAGE", FieldType::Blob)};
}

// A page's text long enough to be stored as a piece of its own.
std::string Page(int id, std::string_view extra = "") {
  std::string text = "<vdoc version=\"1\">page " + std::to_string(id) + std::string(extra);
  while (text.size() < 3000) text += " words of page " + std::to_string(id);
  return text;
}

RowValues Row(int id, std::string menu, Value page) {
  return std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(id), Value(std::move(menu)), page});
}

TableContents Pages(int count) {
  TableContents table{Columns(), {}};
  for (int id = 1; id <= count; ++id) table.rows.push_back(Row(id, "Page " + std::to_string(id), Value(Page(id))));
  return table;
}

bool SameValues(const TableContents& a, const TableContents& b, std::string& difference) {
  if (a.fields.size() != b.fields.size() || a.rows.size() != b.rows.size()) {
    difference = "shape";
    return false;
  }
  for (std::size_t r = 0; r < a.rows.size(); ++r)
    for (std::size_t c = 0; c < a.fields.size(); ++c)
      if (!((*a.rows[r])[c] == (*b.rows[r])[c])) {
        difference = "row " + std::to_string(r + 1) + ", " + a.fields[c].name;
        return false;
      }
  return true;
}

int MadeTexts(const TableContents& table) {
  int made = 0;
  for (const RowValues& row : table.rows)
    for (const Value& value : *row)
      if (const DeferredText* deferred = value.AsDeferredPtr()) made += deferred->Made();
  return made;
}

TEST(CompactPieces, OpenAndSaveRoundTripsKeepEveryValue) {
  const std::string unicode = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \xD0\xBC\xD0\xB5\xD0\xBD\xD1\x8E";
  struct Case {
    const char* name;
    TableContents start;
    // The change made to the table as read back from its file.
    std::function<TableContents(const TableContents&)> change;
  };
  auto same = [](const TableContents& t) { return t; };
  const std::vector<Case> cases = {
      {"empty table", TableContents{Columns(), {}}, same},
      {"no columns", TableContents{}, same},
      {"one row", Pages(1), same},
      {"unicode texts, short and long",
       TableContents{Columns(),
                     {Row(1, unicode, Value(unicode)), Row(2, unicode, Value(Page(2, unicode))), Row(3, "", Value())}},
       same},
      {"a changed row in the middle", Pages(9),
       [](const TableContents& t) {
         TableContents changed = t;
         changed.rows[4] = Row(5, "Changed", Value(Page(5, " changed")));
         return changed;
       }},
      {"only a short value of a row changed", Pages(5),
       [](const TableContents& t) {
         TableContents changed = t;
         changed.rows[2] = Row(3, "Renamed", (*t.rows[2])[2]);
         return changed;
       }},
      {"a deleted and an added row", Pages(6),
       [](const TableContents& t) {
         TableContents changed = t;
         changed.rows.erase(changed.rows.begin() + 1);
         changed.rows.push_back(Row(7, "Added", Value(Page(7))));
         return changed;
       }},
      {"texts around the piece length",
       TableContents{Columns(),
                     {Row(1, "a", Value(std::string(511, 'x'))), Row(2, "b", Value(std::string(512, 'y'))),
                      Row(3, "c", Value(std::string()))}},
       same},
  };
  testing::TempFolder tmp;
  for (const Case& c : cases) {
    const std::string file = tmp / "Web.cds";
    WriteDataSetFile(c.start, file);
    const TableContents opened = ReadDataSetFile(file);
    EXPECT_EQ(MadeTexts(opened), 0) << c.name << ": opening inflates no page";
    const TableContents changed = c.change(opened);
    const TableContents expected = c.change(c.start);
    WriteDataSetFile(changed, file);  // over the file the values are read from
    EXPECT_EQ(MadeTexts(opened), 0) << c.name << ": the save copies unchanged pages as they are stored";
    std::string difference;
    EXPECT_TRUE(SameValues(opened, c.start, difference)) << c.name << ": " << difference;
    EXPECT_TRUE(SameValues(ReadDataSetFile(file), expected, difference)) << c.name << ": " << difference;
    // The same table written from plain values gives the same bytes.
    EXPECT_EQ(ReadTableFileBytes(file), WritePacket(expected, PacketFormat::Compact)) << c.name;
    // And through the XML form and back.
    WriteDataSetFile(ReadDataSetFile(file), tmp / "Web.xml");
    EXPECT_TRUE(SameValues(ReadDataSetFile(tmp / "Web.xml"), expected, difference)) << c.name << ": " << difference;
  }
}

// A file is refused whole when its directory or its end is damaged, with
// its name and the reason; a damaged page is reported when that page is
// used, and no save replaces a good file with what cannot be read.
TEST(CompactPieces, DamageIsRefusedOrReportedAndLosesNothing) {
  testing::TempFolder tmp;
  const TableContents table = Pages(8);
  const std::string good = WritePacket(table, PacketFormat::Compact);
  const std::size_t firstPiece = 12;  // right after the header
  const std::size_t directory = good.size() - 28 - 40;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  auto flipped = [&good](std::size_t at) {
    std::string bytes = good;
    bytes[at] ^= 0x01;
    return bytes;
  };
  const std::vector<Case> cases = {
      {"cut.cds", good.substr(0, good.size() - 1), "truncated"},
      {"halved.cds", good.substr(0, good.size() / 2), "truncated"},
      {"header only.cds", good.substr(0, 12), "truncated"},
      {"directory.cds", flipped(directory), "checksum"},
      {"trailer.cds", flipped(good.size() - 2), "checksum"},
      {"extra.cds", good + "x", "truncated or has extra bytes"},
  };
  for (const Case& c : cases) {
    const std::string path = tmp.Write(c.name, c.bytes);
    try {
      ReadDataSetFile(path);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const DatasetError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }

  // A page's bytes damaged: the table opens, that page says what is wrong
  // where it is used, the other pages read.
  const std::string path = tmp.Write("page.cds", flipped(firstPiece + 20));
  const TableContents opened = ReadDataSetFile(path);
  try {
    (*opened.rows[0])[2].AsTextPtr();
    ADD_FAILURE() << "a damaged page read";
  } catch (const DatasetError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
  for (std::size_t r = 1; r < opened.rows.size(); ++r) EXPECT_EQ(*(*opened.rows[r])[2].AsTextPtr(), Page(r + 1));
  // Writing that page out needs it whole: the XML save is refused and the
  // old file stays; the compact save keeps the stored bytes as they were.
  const std::string xml = tmp.Write("Web.xml", "old");
  EXPECT_THROW(WriteDataSetFile(opened, xml), DatasetError);
  EXPECT_EQ(tmp.Read("Web.xml"), "old");
  WriteDataSetFile(opened, tmp / "again.cds");
  EXPECT_EQ(tmp.Read("again.cds"), tmp.Read("page.cds"));
}

// A compact copy stands in for the XML file it was written after only while
// that file is as it was and holds exactly the copy's rows.
TEST(CompactPieces, ACopyStandsInForItsXmlFileOnlyWhileItHoldsTheSameRows) {
  struct Case {
    const char* name;
    std::function<void(TableContents&)> change;  // after the XML save, before the copy
    bool rewriteXml;                             // the XML file written again after the copy
    bool standsIn;
  };
  const std::vector<Case> cases = {
      {"the same rows", [](TableContents&) {}, false, true},
      {"a row changed", [](TableContents& t) { t.rows[2] = Row(3, "Changed", Value(Page(3))); }, false, false},
      {"a row deleted", [](TableContents& t) { t.rows.pop_back(); }, false, false},
      {"the rows reordered", [](TableContents& t) { std::swap(t.rows[0], t.rows[1]); }, false, false},
      {"the XML file written again", [](TableContents&) {}, true, false},
  };
  testing::TempFolder tmp;
  const std::string xml = tmp / "Web.xml", cds = tmp / "Web.cds";
  for (const Case& c : cases) {
    WriteDataSetFile(Pages(4), xml);
    TableContents table = ReadDataSetFile(xml);
    c.change(table);
    WriteDataSetFile(table, cds);
    if (c.rewriteXml) {
      WriteDataSetFile(Pages(4), xml + ".new");
      std::rename((xml + ".new").c_str(), xml.c_str());
    }
    const std::optional<TableContents> copy = ReadCurrentCompactCopy(xml, cds);
    EXPECT_EQ(copy.has_value(), c.standsIn) << c.name;
    if (!copy) continue;
    // Saved as XML, its rows come from the XML file as they stand.
    const std::string before = ReadTableFileBytes(xml);
    WriteDataSetFile(*copy, xml);
    EXPECT_EQ(ReadTableFileBytes(xml), before) << c.name;
    EXPECT_EQ(MadeTexts(*copy), 0) << c.name;
    std::string difference;
    EXPECT_TRUE(SameValues(*copy, Pages(4), difference)) << c.name << ": " << difference;
  }
}

// A file of the first version (one zlib stream for the whole table) opens,
// and is saved in pieces.
TEST(CompactPieces, FirstVersionFilesAreSavedInPieces) {
  const TableContents table = Pages(3);
  testing::TempFolder tmp;
  const std::string path = tmp.Write("Web.cds", WrapCompactPayload(CompactPayload(table)));
  std::string difference;
  EXPECT_TRUE(SameValues(ReadDataSetFile(path), table, difference)) << difference;
  WriteDataSetFile(ReadDataSetFile(path), path);
  EXPECT_EQ(ReadTableFileBytes(path), WritePacket(table, PacketFormat::Compact));
}

// A stored text reads only when its bytes are exactly one stream of its
// stated length, even with a checksum that matches what is stored.
TEST(CompactPieces, AStoredTextIsExactlyOneStreamOfItsStatedLength) {
  const std::string text = Page(7);
  const std::string stream = PieceDeflater().Deflate(text);
  struct Case {
    const char* name;
    std::string stored;
    std::size_t size;
    bool reads;
  } cases[] = {
      {"whole", stream, text.size(), true},
      {"stated one byte short", stream, text.size() - 1, false},
      {"stated one byte long", stream, text.size() + 1, false},
      {"bytes after the stream", stream + "x", text.size(), false},
      {"stream cut short", stream.substr(0, stream.size() - 1), text.size(), false},
      {"no stream header", stream.substr(2), text.size(), false},
  };
  for (const Case& c : cases) {
    const auto bytes = std::make_shared<const std::string>("head" + c.stored);
    const CompactPiece piece{4, c.stored.size(), compact::Crc(c.stored)};
    const CompactPieceText stored(CompactSource(bytes), piece, c.size);
    if (c.reads) {
      EXPECT_EQ(stored.Text(), text) << c.name;
    } else {
      EXPECT_THROW(stored.Text(), DatasetError) << c.name;
    }
  }
}

}  // namespace
}  // namespace vlm
