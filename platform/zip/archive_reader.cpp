/*
 * Opens a zip archive read-only, lists its entries once and streams single entries to a sink. Open
 * fills entries_ by calling Describe for each index, and Read later finds the entry again by that
 * index, so an EntryInfo belongs to the reader that produced it. The libzip handle lives as long
 * as the reader.
 */
#include "platform/zip/archive_reader.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/zip/zip_error_text.h"

namespace vlm::zip {

struct ArchiveReader::Handle {
  zip_t* archive = nullptr;
  // zip_discard closes the archive without writing anything.
  ~Handle() {
    if (archive) zip_discard(archive);
  }
};

namespace {

// libzip marks which fields it could fill, so a field it lacks keeps its default from EntryInfo.
EntryInfo Describe(zip_t* archive, zip_uint64_t index) {
  EntryInfo info;
  info.index = index;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive, index, 0, &st) == 0) {
    if (st.valid & ZIP_STAT_NAME) info.name = st.name;
    if (st.valid & ZIP_STAT_SIZE) info.size = st.size;
    if (st.valid & ZIP_STAT_ENCRYPTION_METHOD) info.encrypted = st.encryption_method != ZIP_EM_NONE;
  }
  info.isDirectory = !info.name.empty() && (info.name.back() == '/' || info.name.back() == '\\');
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
    // The upper 16 bits hold the Unix mode: 0100755 is a regular file and leaves 0755 after the
    // mask.
    const std::uint32_t mode = attributes >> 16;
    info.isSymlink = S_ISLNK(mode);
    info.unixMode = mode & 07777;
  }
  return info;
}

}  // namespace

ArchiveReader::ArchiveReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
// Defined here because the unique_ptr needs the complete Handle to delete it.
ArchiveReader::~ArchiveReader() = default;

std::unique_ptr<ArchiveReader> ArchiveReader::Open(const std::string& path, std::string* error) {
  int code = 0;
  auto handle = std::make_unique<Handle>();
  handle->archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!handle->archive) {
    if (error) *error = ErrorText(code);
    return nullptr;
  }
  std::unique_ptr<ArchiveReader> reader(new ArchiveReader(std::move(handle)));
  const zip_int64_t count = zip_get_num_entries(reader->handle_->archive, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    reader->entries_.push_back(Describe(reader->handle_->archive, static_cast<zip_uint64_t>(i)));
  return reader;
}

bool ArchiveReader::Read(const EntryInfo& entry, const std::string& password, const ChunkSink& sink,
                         std::string* error) const {
  // An empty password is passed as null, meaning none was given.
  zip_file_t* file =
      zip_fopen_index_encrypted(handle_->archive, entry.index, 0, password.empty() ? nullptr : password.c_str());
  if (!file) {
    if (error) *error = zip_strerror(handle_->archive);
    return false;
  }
  char buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      if (error) *error = zip_file_strerror(file);
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!sink(buffer, static_cast<std::size_t>(n))) {
      if (error) *error = "writing was stopped";
      ok = false;
      break;
    }
  }
  // Each break in the loop leads here, so the entry is closed after a failure too.
  zip_fclose(file);
  return ok;
}

}  // namespace vlm::zip
