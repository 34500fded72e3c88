// What the site index is made from, taken when its files were written, so a
// later build can tell that nothing it reads has changed and keep the files
// instead of walking every record again: after an edit of one page's text
// the index of a large site is the same, and the walk grows with the site.
// Within a run the table's change stamps tell; a later run (another
// process, the table opened again) checks a digest of the same inputs saved
// beside the index ("sitemap.inputs").
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "site/core/settings/web_ini_keys.h"

namespace vlm {

class Dataset;
class TWebIni;

class SiteIndexInputs {
 public:
  // After the index files of ProjectFolder were written from Pages and
  // Settings; PageSettingIds: the pages whose stored settings the walk read.
  static SiteIndexInputs Take(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings,
                              const std::vector<int>& pageSettingIds);
  // The inputs a run saved, when the table's values (but the page texts and
  // change marks), its order, the settings, the page settings read and both
  // index files are as they were then; nothing otherwise.
  static std::optional<SiteIndexInputs> Saved(const std::string& projectFolder, const Dataset& pages,
                                              const TWebIni& settings);

  // True when the files would come out as they are: the same table with no
  // row added or removed and no value changed but the page texts and change
  // marks, the same order, settings and read page settings, and both files
  // as they were written.
  bool Unchanged(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings) const;
  // Whether they were taken from this very table (not one opened since).
  bool SameTable(const Dataset& pages) const;
  // Whether they were taken from this very table and no row was added or
  // removed, no value changed but the page texts and change marks, and the
  // order is the same.
  bool TableUnchanged(const Dataset& pages) const;
  // Saves the inputs for a later run, when they differ from those saved.
  void Save() const;

  // The first record of each language, as the walk sets it in the settings.
  const std::string& homePages() const { return homePages_; }
  // Of every input above, the table by its values; "" when a value could not be read.
  const std::string& digest() const { return digest_; }

 private:
  void TakeTable(const Dataset& pages);
  std::string Digest(const Dataset& pages) const;
  std::string SavedText() const;

  std::string folder_;
  std::uint64_t table_ = 0, rows_ = 0;
  std::vector<std::uint64_t> columns_;
  std::string order_, settingsText_, homePages_, digest_;
  std::vector<std::pair<int, std::string>> pageSettings_;
  std::vector<std::pair<std::int64_t, std::int64_t>> files_;  // size and modification time of each
};

// Every setting's value but those no index reads, of Settings and of the
// open project's settings.
std::string SettingsInputsText(const TWebIni& settings);
// The settings a build changes as it goes which neither the site index nor
// the mobile index reads: left out of their inputs, so the build after one
// that changed them keeps both indexes instead of walking every record.
std::span<const WebIniMember> SettingsNoIndexReads();

}  // namespace vlm
