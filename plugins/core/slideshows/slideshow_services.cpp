#include "plugins/core/slideshows/slideshow_services.h"

#include "foundation/core/text/search/text_search.h"
#include "plugins/core/slideshows/script_slideshows.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string SlideshowOutsideServices::AddSlideshowScripts(const std::string& html, const MediaFolders& folders,
                                                          int pageType, const std::string& pageFolder) {
  return vlm::AddSlideshowScripts(
      ChainedOutsideServices::AddSlideshowScripts(html, folders, pageType, pageFolder),
      {folders.projectFolder, folders.templateFolder, folders.programFolder}, WebIni());
}

std::string SlideshowOutsideServices::ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                                                       const MediaFolders& folders) {
  std::string text = ChainedOutsideServices::ExpandSlideshows(fragmentMode, footer, html, folders);
  // Image lists ("&SLIDEIMAGES=") come from slideshow kinds this version
  // does not make; their pages are left as they are.
  if (Contains(text, "&SLIDEIMAGES=")) return text;
  return ExpandSingleSlideLinks(std::move(text), WebIni());
}

}  // namespace vlm
