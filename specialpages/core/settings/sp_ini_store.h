// The special pages' settings blocks on disk: "sp2.ini" in the project folder,
// one block "<ID:n>" + KEY=value lines + "</ID:n>" per page id (its form in
// site/core/settings/settings_blocks.h: values are encoded so that none can
// hold a marker), each written together with a backup copy kept under the
// program folder by project name, from which a lost project file comes back.
// An older "sp.ini" of the same form is read where "sp2.ini" has no block for
// a page, and never written.
//
// Nothing is cached: every call reads the whole file, every write rewrites it
// in both places (the project copy first). A block that lost its closing
// marker ends where the next block begins, and a write closes it there; a
// file read with such a block, or with a page's block twice, does not
// replace the backup copy.
#pragma once
#include <functional>
#include <mutex>
#include <string>

#include "site/core/ports/page_settings_store.h"

namespace vlm {

struct SpIniPaths {
  std::string projectFolder;  // ends with "/"; "" while no project is open
  std::string backupFile;     // the backup copy of sp2.ini
};

// The open project's files: its folder and program folder + "backup/" +
// project name + "/sp2.ini".
SpIniPaths OpenProjectSpIniPaths();

class SpIniPageSettingsStore : public PageSettingsStore {
 public:
  // Paths is asked on every call, so the store follows the open project.
  explicit SpIniPageSettingsStore(std::function<SpIniPaths()> paths = OpenProjectSpIniPaths);

  std::string GetPageSettings(int pageId) override;
  void PutPageSettings(int pageId, const std::string& content) override;
  void MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) override;
  void DeletePageSettings(int pageId) override;

  // The whole of sp2.ini, restored from the backup copy first when missing.
  std::string LoadSpIni();

 private:
  // The store a write starts from, every block closed; `whole` is false when
  // the file read had a block without its closing marker or a page's block twice.
  std::string LoadForWrite(bool& whole);
  // Writes `text` as both copies, but only the project's when the file was
  // not read whole.
  void SaveSpIni(const SpIniPaths& paths, const std::string& text, bool readWhole);
  std::function<SpIniPaths()> paths_;
  // A write reads the whole file and writes it back: pages built together
  // write their blocks one after the other, so none loses another's.
  std::mutex writing_;
};

}  // namespace vlm
