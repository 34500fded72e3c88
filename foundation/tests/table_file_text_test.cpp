// Long Base64 values of a table file stay in the file until first used: they
// read as the bytes they encode, a save of untouched rows writes the same
// bytes without decoding them, and a file written into by another program
// while open is refused instead of decoded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/text/encoding/base64.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

std::string Bytes(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + static_cast<std::size_t>(seed)) % 256);
  return bytes;
}

// Pages around the length from which values stay in the file (512 Base64
// characters), with every Base64 tail, a null page and text that goes as
// Base64 in a text column (always read at once).
TableContents Pages() {
  TableContents table;
  table.fields = {FieldDef("W_ID", FieldType::Integer), FieldDef("W_NAME", FieldType::String, 100),
                  FieldDef("W_PAGE", FieldType::Blob)};
  const std::vector<std::size_t> sizes = {0, 381, 383, 384, 385, 386, 5000, 70'001};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    table.rows.push_back(std::make_shared<const std::vector<Value>>(std::vector<Value>{
        Value(id), Value("na\x01me" + std::string(600, 'x')), id == 1 ? Value() : Value(Bytes(sizes[i], id))}));
  }
  return table;
}

const Value& PageOf(const TableContents& table, std::size_t row) { return (*table.rows[row])[2]; }

// The file's time set back, as for a table saved a while ago: a write into it
// now gives it a new time.
void MakeOld(const std::string& file) {
  const timespec times[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(TableFileValues, LongBase64ValuesAreDecodedOnFirstUseAndSavedUntouched) {
  testing::TempFolder tmp;
  const TableContents original = Pages();
  WriteDataSetFile(original, tmp / "Web.xml");
  const std::string saved = testing::ReadFileBytes(tmp / "Web.xml");

  const TableContents read = ReadDataSetFile(tmp / "Web.xml");
  ASSERT_EQ(read.rows.size(), original.rows.size());
  for (std::size_t r = 0; r < read.rows.size(); ++r) {
    const DeferredText* deferred = PageOf(read, r).AsDeferredPtr();
    const std::string* bytes = PageOf(original, r).AsTextPtr();
    EXPECT_EQ(deferred != nullptr, bytes && Base64Length(bytes->size()) >= 512) << r;
    EXPECT_EQ((*read.rows[r])[1].AsDeferredPtr(), nullptr) << r;
    if (deferred) {
      EXPECT_FALSE(deferred->Made()) << r;
    }
  }

  // Saved untouched, the rows are copied from the file: same bytes, nothing decoded.
  WriteDataSetFile(read, tmp / "copy.xml");
  EXPECT_EQ(testing::ReadFileBytes(tmp / "copy.xml"), saved);
  for (std::size_t r = 0; r < read.rows.size(); ++r) {
    if (const DeferredText* deferred = PageOf(read, r).AsDeferredPtr()) {
      EXPECT_FALSE(deferred->Made()) << r;
    }
  }

  // In the compact form every value is written as its bytes, and not kept.
  WriteDataSetFile(read, tmp / "Web.cds");
  const TableContents compact = ReadDataSetFile(tmp / "Web.cds");
  for (std::size_t r = 0; r < read.rows.size(); ++r) {
    EXPECT_EQ(PageOf(compact, r), PageOf(original, r)) << r;
    if (const DeferredText* deferred = PageOf(read, r).AsDeferredPtr()) {
      EXPECT_FALSE(deferred->Made()) << r;
    }
  }
  // Encoded anew (no rows kept), every value decodes to its bytes.
  TableContents unkept = read;
  unkept.stored = nullptr;
  EXPECT_EQ(WritePacket(unkept, PacketFormat::Xml), saved);
  for (std::size_t r = 0; r < read.rows.size(); ++r) EXPECT_EQ(PageOf(read, r), PageOf(original, r)) << r;
}

TEST(TableFileValues, AFileReplacedByNameStillGivesTheValuesItWasOpenedWith) {
  testing::TempFolder tmp;
  const std::string file = tmp / "Web.xml";
  WriteDataSetFile(Pages(), file);
  const TableContents read = ReadDataSetFile(file);
  // A save writes a new file and renames it over the old one.
  TableContents other = Pages();
  other.rows.resize(2);
  WriteDataSetFile(other, file);
  const TableContents original = Pages();
  for (std::size_t r = 0; r < read.rows.size(); ++r) EXPECT_EQ(PageOf(read, r), PageOf(original, r)) << r;
}

TEST(TableFileValues, AFileWrittenIntoWhileOpenIsRefusedNotDecoded) {
  testing::TempFolder tmp;
  const std::string file = tmp / "Web.xml";
  WriteDataSetFile(Pages(), file);
  MakeOld(file);
  const TableContents read = ReadDataSetFile(file);
  const std::size_t longest = read.rows.size() - 1;
  ASSERT_NE(PageOf(read, longest).AsDeferredPtr(), nullptr);
  const std::string decodedBefore = *PageOf(read, 6).AsTextPtr();

  // Another program writes valid Base64 over the middle of the longest value,
  // in place: same size, same inode.
  const std::string before = testing::ReadFileBytes(file);
  const int fd = ::open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const std::string patch(400, 'Q');
  ASSERT_EQ(::pwrite(fd, patch.data(), patch.size(), static_cast<off_t>(before.size() - 50'000)),
            static_cast<ssize_t>(patch.size()));
  ::close(fd);
  const std::string written = testing::ReadFileBytes(file);

  try {
    PageOf(read, longest).AsTextPtr();
    ADD_FAILURE() << "a value of a file changed in place was decoded";
  } catch (const DatasetError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("another program"), std::string::npos) << e.what();
  }
  // A value decoded before the change stays as it was read.
  EXPECT_EQ(*PageOf(read, 6).AsTextPtr(), decodedBefore);
  // Saving the table cannot write values it no longer has: refused, the file left as the other program wrote it.
  EXPECT_THROW(WriteDataSetFile(read, file), DatasetError);
  EXPECT_EQ(testing::ReadFileBytes(file), written);
}

}  // namespace
}  // namespace vlm
