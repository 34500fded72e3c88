// The per-page settings of special pages: a block of KEY=value lines for each
// page id (id 0 holds site-wide values). The store on disk belongs to the
// special pages; the site model reads and writes through this interface, and
// tests use the in-memory store.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class PageSettingsStore {
 public:
  virtual ~PageSettingsStore() = default;

  // The page's block content (lines ended by CRLF); "" when it has none.
  virtual std::string GetPageSettings(int pageId) = 0;
  // Stores a page's whole block content.
  virtual void PutPageSettings(int pageId, const std::string& content) = 0;
  // KEY=value lines replace the block's lines of the same key (exact case) or
  // are added at its end; keys listed in Exclude ("KEY|" each) keep their
  // stored values. A page without a block gets Lines as its block.
  virtual void MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) = 0;
  virtual void DeletePageSettings(int pageId) = 0;

  // One key of the page's block (its name without regard to case), trimmed;
  // Default when missing or blank.
  std::string ReadPageSetting(int pageId, std::string_view key, std::string_view defaultValue);
  // Sets several keys at once, each pair in order.
  void WritePageSettings(int pageId, const std::vector<std::string>& keys, const std::vector<std::string>& values);
};

// Lines merged into a block's content as MergePageSettings merges them: a
// line whose key (exact case) starts a stored line replaces it, any other is
// added at the end; keys listed in Exclude keep their stored lines.
std::string MergeSettingLines(const std::string& content, const std::string& lines, const std::string& exclude);

// Blocks kept in memory only.
class InMemoryPageSettingsStore : public PageSettingsStore {
 public:
  std::string GetPageSettings(int pageId) override;
  void PutPageSettings(int pageId, const std::string& content) override;
  void MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) override;
  void DeletePageSettings(int pageId) override;

 private:
  std::map<int, std::string> blocks_;
};

// The open project's store; an empty in-memory store until one is set.
PageSettingsStore& pageSettingsStore();
// Returns the store that was set before; nullptr goes back to the empty one.
PageSettingsStore* setPageSettingsStore(PageSettingsStore* store);

}  // namespace vlm
