/*
 * Keeps page texts in a map by path, with a running byte count held to a budget. One mutex covers
 * each operation whole, so map and count change together whichever thread calls.
 */
#include "generation/core/build/stage_one_pages.h"

#include <mutex>
#include <unordered_map>

namespace vlm {
namespace {

// Some 48 MB of page text: a few thousand pages of a large site, beside the
// page table and the composing threads' own texts.
constexpr size_t kBudget = size_t{48} << 20;

struct KeptPage {
  std::string text;
  FileIdentity written;
};

struct KeptPages {
  std::mutex mutex;
  std::unordered_map<std::string, KeptPage> pages;
  size_t bytes = 0;
};

KeptPages& Kept() {
  static KeptPages kept;
  return kept;
}

}  // namespace

void KeepStageOnePage(const std::string& path, std::string text, const FileIdentity& written) {
  KeptPages& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  auto old = kept.pages.find(path);
  // The old text goes before the budget test, so a rewritten page that no longer fits leaves no
  // outdated entry behind.
  if (old != kept.pages.end()) {
    kept.bytes -= old->second.text.size();
    kept.pages.erase(old);
  }
  // With 47 MB kept, a 1 MB page still fits exactly, while a 2 MB page is not kept and nothing
  // else is evicted for it.
  if (kept.bytes + text.size() > kBudget) return;
  kept.bytes += text.size();
  kept.pages.emplace(path, KeptPage{std::move(text), written});
}

std::optional<std::string> TakeStageOnePage(const std::string& path, const FileIdentity& current) {
  KeptPages& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  auto page = kept.pages.find(path);
  if (page == kept.pages.end()) return std::nullopt;
  KeptPage taken = std::move(page->second);
  kept.bytes -= taken.text.size();
  kept.pages.erase(page);
  // The entry is already gone here, so a mismatch also frees its bytes.
  if (!(taken.written == current)) return std::nullopt;
  return std::move(taken.text);
}

void ForgetStageOnePages() {
  KeptPages& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  kept.pages.clear();
  kept.bytes = 0;
}

}  // namespace vlm
