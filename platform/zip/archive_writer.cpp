/*
 * Queues files for a zip archive and writes them in one go. Open starts the archive, AddFile
 * registers sources with libzip, and Commit has them read and written inside zip_close. A
 * successful Commit ends the writer's use, since the archive handle is gone afterwards; without
 * one the destructor discards the queue.
 */
#include "platform/zip/archive_writer.h"

#include <zip.h>

#include "platform/zip/zip_error_text.h"

namespace vlm::zip {

struct ArchiveWriter::Handle {
  zip_t* archive = nullptr;
  // Kept here because libzip's callback gets one untyped state pointer, which is this Handle.
  std::function<void(double)> onFraction;
  ~Handle() {
    if (archive) zip_discard(archive);
  }
};

ArchiveWriter::ArchiveWriter(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
ArchiveWriter::~ArchiveWriter() = default;

std::unique_ptr<ArchiveWriter> ArchiveWriter::Open(const std::string& path, std::string* error) {
  int code = 0;
  auto handle = std::make_unique<Handle>();
  // ZIP_CREATE without ZIP_TRUNCATE keeps the entries of an existing archive.
  handle->archive = zip_open(path.c_str(), ZIP_CREATE, &code);
  if (!handle->archive) {
    if (error) *error = ErrorText(code);
    return nullptr;
  }
  return std::unique_ptr<ArchiveWriter>(new ArchiveWriter(std::move(handle)));
}

bool ArchiveWriter::AddFile(const std::string& sourcePath, const std::string& entryName, std::string* error) {
  zip_source_t* source = zip_source_file(handle_->archive, sourcePath.c_str(), 0, -1);
  if (!source) {
    if (error) *error = sourcePath + ": " + zip_strerror(handle_->archive);
    return false;
  }
  if (zip_file_add(handle_->archive, entryName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // The archive takes over the source only when the add succeeds.
    zip_source_free(source);
    if (error) *error = entryName + ": " + zip_strerror(handle_->archive);
    return false;
  }
  return true;
}

bool ArchiveWriter::Commit(const std::function<void(double)>& onFraction, std::string* error) {
  handle_->onFraction = onFraction;
  if (onFraction) {
    zip_register_progress_callback_with_state(
        handle_->archive, 0.0001,
        [](zip_t*, double fraction, void* state) { static_cast<Handle*>(state)->onFraction(fraction); }, nullptr,
        handle_.get());
  }
  if (zip_close(handle_->archive) != 0) {
    if (error) *error = zip_strerror(handle_->archive);
    return false;  // the handle is still open; the destructor discards it
  }
  // zip_close has freed the archive; null keeps ~Handle from discarding it again.
  handle_->archive = nullptr;
  return true;
}

}  // namespace vlm::zip
