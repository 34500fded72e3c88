#include "generation/core/sliders/slideshow_buttons.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"

namespace vlm {

void CopySlideshowButtons(const std::string& templateFolder, const std::string& programFolder,
                          const std::string& target, bool slidesNames) {
  std::string source = templateFolder + "images/";
  if (templateFolder.empty() || !IsFile(source + "btn_back1.gif"))
    source = programFolder + "webtemplates/___shared/images/";
  EnsureFolder(target);
  CopyFileOver(source + "btn_back1.gif", target + (slidesNames ? "slides_back1.gif" : "btn_back1.gif"));
  CopyFileOver(source + "btn_next1.gif", target + (slidesNames ? "slides_next1.gif" : "btn_next1.gif"));
  CopyFileOver(source + "show.gif", target + "show.gif");
  CopyFileOver(source + "stop.gif", target + "stop.gif");
}

}  // namespace vlm
