// Writing and reading archives: entry facts, passwords and damaged input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <string>

#include "platform/testing/temp_folder.h"
#include "platform/zip/archive_reader.h"
#include "platform/zip/archive_writer.h"

namespace vlm::zip {
namespace {

using vlm::testing::TempFolder;

// Collects the whole entry through the sink. On failure the pieces already received are dropped
// for a marker, which none of the test contents equals.
std::string ReadAll(const ArchiveReader& reader, const EntryInfo& e, const std::string& password, std::string* error) {
  std::string bytes;
  if (!reader.Read(
          e, password,
          [&](const char* d, std::size_t n) {
            bytes.append(d, n);
            return true;
          },
          error))
    return "<failed>";
  return bytes;
}

TEST(ZipArchive, WrittenFilesReadBackWithProgressToTheEnd) {
  TempFolder dir;
  dir.Write("src/a.txt", "alpha");
  // Longer than the reader's 65536-byte buffer, so reading it back takes more than one pass
  // through the loop.
  dir.Write("src/b.txt", std::string(100000, 'b'));
  std::string error;
  {
    auto writer = ArchiveWriter::Open(dir / "out.zip", &error);
    ASSERT_TRUE(writer) << error;
    ASSERT_TRUE(writer->AddFile(dir / "src/a.txt", "x/a.txt", &error)) << error;
    ASSERT_TRUE(writer->AddFile(dir / "src/b.txt", "b.txt", &error)) << error;
    // Starts outside 0 to 1, so a callback that is never called fails the check below.
    double last = -1;
    ASSERT_TRUE(writer->Commit([&](double f) { last = f; }, &error)) << error;
    EXPECT_DOUBLE_EQ(last, 1.0);
  }
  {  // adding again keeps the old entries and replaces one of the same name
    dir.Write("src/a.txt", "alpha 2");
    auto writer = ArchiveWriter::Open(dir / "out.zip", &error);
    ASSERT_TRUE(writer->AddFile(dir / "src/a.txt", "x/a.txt", &error)) << error;
    // A null callback becomes an empty std::function, so Commit registers no progress hook.
    ASSERT_TRUE(writer->Commit(nullptr, &error)) << error;
  }
  auto reader = ArchiveReader::Open(dir / "out.zip", &error);
  ASSERT_TRUE(reader) << error;
  ASSERT_EQ(reader->entries().size(), 2u);
  // The replaced entry keeps its place in the list, so x/a.txt is still first.
  EXPECT_EQ(reader->entries()[0].name, "x/a.txt");
  EXPECT_EQ(ReadAll(*reader, reader->entries()[0], "", &error), "alpha 2");
  EXPECT_EQ(reader->entries()[1].size, 100000u);
  EXPECT_EQ(ReadAll(*reader, reader->entries()[1], "", &error), std::string(100000, 'b'));
}

TEST(ZipArchive, EntriesTellFoldersLinksAndModes) {
  TempFolder dir;
  int code = 0;
  zip_t* z = zip_open((dir / "t.zip").c_str(), ZIP_CREATE, &code);
  // libzip adds the closing "/" by which Describe recognises a folder.
  zip_dir_add(z, "folder", 0);
  const char target[] = "../outside";
  // sizeof target - 1 leaves out the closing NUL. The last argument of zip_source_buffer, 0, tells
  // libzip not to free the array, which must stay alive until zip_close has read it.
  const zip_int64_t link = zip_file_add(z, "link", zip_source_buffer(z, target, sizeof target - 1, 0), 0);
  // The mode goes into the upper 16 bits, where Describe reads it; S_IFLNK is the type that
  // S_ISLNK looks for.
  zip_file_set_external_attributes(z, link, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  const zip_int64_t tool = zip_file_add(z, "tool.sh", zip_source_buffer(z, "#!", 2, 0), 0);
  zip_file_set_external_attributes(z, tool, 0, ZIP_OPSYS_UNIX, (S_IFREG | 0755u) << 16);
  // The archive must be on disk before the reader opens it.
  ASSERT_EQ(zip_close(z), 0);

  std::string error;
  auto reader = ArchiveReader::Open(dir / "t.zip", &error);
  ASSERT_TRUE(reader) << error;
  const auto& e = reader->entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_TRUE(e[0].isDirectory);
  EXPECT_TRUE(e[1].isSymlink);
  EXPECT_FALSE(e[2].isSymlink);
  EXPECT_EQ(e[2].unixMode, 0755u);
}

TEST(ZipArchive, PasswordsAndDamage) {
  TempFolder dir;
  int code = 0;
  zip_t* z = zip_open((dir / "p.zip").c_str(), ZIP_CREATE, &code);
  // "secret text" has 11 bytes without its NUL.
  const zip_int64_t i = zip_file_add(z, "s.txt", zip_source_buffer(z, "secret text", 11, 0), 0);
  ASSERT_EQ(zip_file_set_encryption(z, i, ZIP_EM_TRAD_PKWARE, "secret"), 0);
  ASSERT_EQ(zip_close(z), 0);

  std::string error;
  auto reader = ArchiveReader::Open(dir / "p.zip", &error);
  ASSERT_TRUE(reader) << error;
  const EntryInfo& e = reader->entries()[0];
  EXPECT_TRUE(e.encrypted);
  EXPECT_EQ(ReadAll(*reader, e, "secret", &error), "secret text");
  EXPECT_EQ(ReadAll(*reader, e, "", &error), "<failed>");
  EXPECT_NE(error.find("password"), std::string::npos) << error;
  // The failure may come at opening or from a later read; ReadAll turns both into the marker.
  EXPECT_EQ(ReadAll(*reader, e, "wrong", &error), "<failed>");

  dir.Write("junk.zip", "this is no archive");
  EXPECT_FALSE(ArchiveReader::Open(dir / "junk.zip", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ArchiveReader::Open(dir / "missing.zip", &error));
  EXPECT_FALSE(ArchiveWriter::Open(dir / "junk.zip", &error)) << "a file that is no archive is not overwritten";
  // Opening must fail without touching the file, so its bytes are compared too.
  EXPECT_EQ(dir.Read("junk.zip"), "this is no archive");
}

}  // namespace
}  // namespace vlm::zip
