/*
 * Copies the player file into the site when the copy there is missing or differs in size.
 */
#include "generation/core/passes/media_viewer.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/build/page_outcome.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void InstallMediaViewerPlayer(const std::string& pageFolder, const std::string& projectFolder, TWebIni& settings) {
  constexpr const char* kPlayer = "zivuziriv.swf";
  const std::string source = ProgramFolder() + "plugins/zivuziriv/" + kPlayer;
  const std::string folder = pageFolder.find("/randomizer/") != std::string::npos ? "rnd/" : pageFolder;
  const std::string target = projectFolder + "web/" + folder + kPlayer;
  const std::int64_t size = FileSizeOf(source);
  const auto sharedFiles = LockSharedSiteFiles();  // pages built together may install it at once
  // The check and the copy both run under the lock, which is held until the function returns.
  if (PathExists(target) && FileSizeOf(target) == size) return;
  // The size is stored only after a copy succeeded, so a failed one leaves the setting as it was.
  if (CopyFileTo(source, target)) settings.ZIVUZIRIVSIZE = static_cast<int>(size);
}

}  // namespace vlm
