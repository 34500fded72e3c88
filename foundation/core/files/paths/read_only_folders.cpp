/*
 * Remembers path lookups and file texts for a set of folders while a scope object lives. The scope
 * publishes its memory through one global atomic pointer, and a read of a covered path answers
 * from that memory or fills it, while other reads go straight to the source. A noted write into a
 * covered folder empties the memory. Reads must have ended before the owning scope does, because
 * its destructor frees what they use.
 */
#include "foundation/core/files/paths/read_only_folders.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "foundation/core/files/writing/text_file.h"

namespace vlm {
namespace {

struct RememberedReads {
  std::vector<std::string> folders;
  std::mutex mutex;
  std::unordered_map<std::string, std::string> paths;
  std::unordered_map<std::string, std::shared_ptr<const std::string>> texts;

  bool Holds(const std::string& path) const {
    // This is a plain text prefix, so folders need their closing "/": "/a/web" would also cover
    // "/a/web2/x".
    for (const std::string& folder : folders)
      if (path.starts_with(folder)) return true;
    return false;
  }
};

std::atomic<RememberedReads*> openReads{nullptr};

// The open scope's memory when it covers path, else null.
RememberedReads* ReadsFor(const std::string& path) {
  RememberedReads* reads = openReads.load(std::memory_order_acquire);
  return reads && reads->Holds(path) ? reads : nullptr;
}

}  // namespace

ReadOnlyFoldersScope::ReadOnlyFoldersScope(const std::vector<std::string>& folders) {
  auto reads = std::make_unique<RememberedReads>();
  for (const std::string& folder : folders)
    if (!folder.empty()) reads->folders.push_back(folder);
  RememberedReads* none = nullptr;
  // One scope at a time can publish its memory. A scope opened while another is active finds the
  // pointer taken, and the first one's folders stay in force.
  if (openReads.compare_exchange_strong(none, reads.get(), std::memory_order_acq_rel)) {
    reads.release();
    owner_ = true;
  }
}

ReadOnlyFoldersScope::~ReadOnlyFoldersScope() {
  if (owner_) delete openReads.exchange(nullptr, std::memory_order_acq_rel);
}

std::string RememberedPathNoCase(const std::string& path,
                                 const std::function<std::string(const std::string&)>& lookUp) {
  RememberedReads* reads = ReadsFor(path);
  if (!reads) return lookUp(path);
  {
    std::lock_guard lock(reads->mutex);
    if (auto it = reads->paths.find(path); it != reads->paths.end()) return it->second;
  }
  // The lookup runs outside the lock so that other threads need not wait for it; if two look up
  // the same path, the first stored result stays.
  std::string found = lookUp(path);
  std::lock_guard lock(reads->mutex);
  reads->paths.emplace(path, found);
  return found;
}

std::shared_ptr<const std::string> ReadOnlyFileText(const std::string& path) {
  RememberedReads* reads = ReadsFor(path);
  if (!reads) return std::make_shared<const std::string>(LoadTextFile(path));
  {
    std::lock_guard lock(reads->mutex);
    if (auto it = reads->texts.find(path); it != reads->texts.end()) return it->second;
  }
  auto text = std::make_shared<const std::string>(LoadTextFile(path));
  std::lock_guard lock(reads->mutex);
  // When two threads load the same file, emplace keeps the first text and both return that one.
  return reads->texts.emplace(path, std::move(text)).first->second;
}

void NoteFolderWrite(const std::string& path) {
  RememberedReads* reads = ReadsFor(path);
  if (!reads) return;
  std::lock_guard lock(reads->mutex);
  // Everything goes, not just this path, since a new file can change the result of other lookups.
  // Texts already handed out live on through their shared_ptr.
  reads->paths.clear();
  reads->texts.clear();
}

}  // namespace vlm
