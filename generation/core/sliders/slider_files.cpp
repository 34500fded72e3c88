/*
 * Copies slider pictures from the program's folders into the site, leaving a picture that is
 * already there untouched and doing nothing when the source is missing.
 */
#include "generation/core/sliders/slider_files.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"

namespace vlm {

void CopyArrowsImage(const std::string& programFolder, const std::string& projectFolder) {
  const std::string target = projectFolder + "web/images/arrows.png";
  const std::string source = programFolder + "webtemplates/___shared/images/arrows.png";
  if (IsFile(target) || !IsFile(source)) return;
  // The folder has to exist before the copy.
  EnsureFolder(projectFolder + "web/images/");
  CopyFileTo(source, target);
}

void CopyBulletImage(const std::string& name, const std::string& programFolder, const std::string& projectFolder) {
  // The name becomes part of both paths, so it must be one plain entry name without a folder in
  // it.
  if (name.empty() || !IsSingleEntryName(name + ".png")) return;
  const std::string target = projectFolder + "web/extimages/" + name + ".png";
  const std::string source = programFolder + "presets/images/" + name + ".png";
  if (IsFile(target) || !IsFile(source)) return;
  EnsureFolder(projectFolder + "web/extimages/");
  CopyFileTo(source, target);
}

}  // namespace vlm
