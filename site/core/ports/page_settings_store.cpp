/*
 * Holds special page settings as text blocks and changes them line by line. Reading one key and
 * writing several are built in the base class on the virtual get and put, so they serve any store,
 * while merging follows its own rules in MergeSettingLines. The in-memory store calls the written
 * hook after each put or merge, when the new block can already be read.
 */
#include "site/core/ports/page_settings_store.h"
#include "site/core/ports/page_settings_written.h"

#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"

namespace vlm {

namespace {

std::string KeyOfLine(const std::string& line) {
  const size_t eq = line.find('=');
  return eq == std::string::npos ? line : line.substr(0, eq);
}

// Exclude is a field list: only whole keys count ("FIELDS" is not excluded
// by "LISTER_FIELDS|").
bool IsExcluded(const std::string& exclude, const std::string& key) {
  // Fields count from 1, and a key counts only with its closing "|": "A|B" has one separator, so B
  // is not looked at.
  for (int n = 1; n <= CountSeparators(exclude); ++n)
    if (GetFieldBy(exclude, n, '|') == key) return true;
  return false;
}

auto& Slot() { return SlotWithDefault<PageSettingsStore, InMemoryPageSettingsStore>(); }

}  // namespace

std::string PageSettingsStore::ReadPageSetting(int pageId, std::string_view key, std::string_view defaultValue) {
  const std::string value = GetTextValue(GetPageSettings(pageId), key);
  return value.empty() ? std::string(defaultValue) : value;
}

void PageSettingsStore::WritePageSettings(int pageId, const std::vector<std::string>& keys,
                                          const std::vector<std::string>& values) {
  std::vector<std::string> lines = SplitTextLines(GetPageSettings(pageId));
  // Surplus entries of the longer list are ignored. All pairs go into the same lines, so the block
  // is put once.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) SetListValue(lines, keys[i], values[i]);
  PutPageSettings(pageId, JoinTextLines(lines));
}

std::string MergeSettingLines(const std::string& content, const std::string& lines, const std::string& exclude) {
  std::vector<std::string> block = SplitTextLines(content);
  for (const std::string& line : SplitTextLines(lines)) {
    const std::string key = KeyOfLine(line);
    // An excluded key is not added either when the block lacks it.
    if (IsExcluded(exclude, key)) continue;
    bool replaced = false;
    for (std::string& stored : block) {
      // The "=" keeps a key from matching a longer one: A=5 replaces A=1 but leaves AB=2. Only the
      // first match changes; a later duplicate in the block stays.
      if (stored.starts_with(key + "=")) {
        stored = line;
        replaced = true;
        break;
      }
    }
    if (!replaced) block.push_back(line);
  }
  return JoinTextLines(block);
}

std::string InMemoryPageSettingsStore::GetPageSettings(int pageId) {
  const auto found = blocks_.find(pageId);
  return found == blocks_.end() ? std::string() : found->second;
}

void InMemoryPageSettingsStore::PutPageSettings(int pageId, const std::string& content) {
  blocks_[pageId] = content;
  PageSettingsWritten(pageId);
}

void InMemoryPageSettingsStore::MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) {
  const auto found = blocks_.find(pageId);
  // Without a block there are no stored values to keep, so exclude is not applied and even listed
  // keys are stored.
  if (found == blocks_.end())
    blocks_[pageId] = lines;
  else
    found->second = MergeSettingLines(found->second, lines, exclude);
  PageSettingsWritten(pageId);
}

void InMemoryPageSettingsStore::DeletePageSettings(int pageId) { blocks_.erase(pageId); }

namespace {

// Built at first use, so a hook can be set during static start-up of another source file.
std::function<void(int)>& WrittenHook() {
  static std::function<void(int)> hook;
  return hook;
}

}  // namespace

void SetPageSettingsWrittenHook(std::function<void(int pageId)> hook) { WrittenHook() = std::move(hook); }

void PageSettingsWritten(int pageId) {
  // A copy: the hook may set another while it runs.
  if (const std::function<void(int)> hook = WrittenHook()) hook(pageId);
}

PageSettingsStore& pageSettingsStore() { return Slot().get(); }

PageSettingsStore* setPageSettingsStore(PageSettingsStore* store) { return Slot().set(store); }

}  // namespace vlm
