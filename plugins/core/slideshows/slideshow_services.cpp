/*
 * Adds the plugins' slideshow handling to a chain of services. Each override first asks the
 * chained base, so services installed earlier work on the page before this one, and then passes
 * their result with the web settings to a plugin function. Where the shared script is needed it is
 * linked before the slideshows are expanded.
 */
#include "plugins/core/slideshows/slideshow_services.h"

#include "foundation/core/text/search/text_search.h"
#include "plugins/core/slideshows/image_list_slideshows.h"
#include "plugins/core/slideshows/map_slideshows.h"
#include "plugins/core/slideshows/script_slideshows.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string SlideshowOutsideServices::AddSlideshowScripts(const std::string& html, const MediaFolders& folders,
                                                          int pageType, const std::string& pageFolder) {
  // The vlm:: prefix is required: inside the class the member of the same name hides the free
  // function.
  return vlm::AddSlideshowScripts(ChainedOutsideServices::AddSlideshowScripts(html, folders, pageType, pageFolder),
                                  {folders.projectFolder, folders.templateFolder, folders.programFolder}, WebIni());
}

std::string SlideshowOutsideServices::ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                                                       const MediaFolders& folders) {
  std::string text = ChainedOutsideServices::ExpandSlideshows(fragmentMode, footer, html, folders);
  // Text without an image list ends here with its single-slide links expanded; the list expansion
  // below runs just for text that holds the marker.
  if (!Contains(text, "&SLIDEIMAGES=")) return ExpandSingleSlideLinks(std::move(text), WebIni());
  // A container slideshow's list needs the shared script too, which the
  // page pass installs only for single-slide links.
  if (ContainsNoCase(text, "openContainer(slides"))
    text = vlm::AddSlideshowScripts(text, {folders.projectFolder, folders.templateFolder, folders.programFolder},
                                    WebIni());
  return ExpandImageListSlideshows(
      std::move(text),
      {fragmentMode != 0, footer, folders.projectFolder, folders.programFolder, folders.templateFolder}, WebIni());
}

std::string SlideshowOutsideServices::BuildMapSlideshows(const std::string& html, const MediaFolders& folders) {
  std::string text = ChainedOutsideServices::BuildMapSlideshows(html, folders);
  // A page whose only slideshow is a map still needs the shared script.
  text =
      vlm::AddSlideshowScripts(text, {folders.projectFolder, folders.templateFolder, folders.programFolder}, WebIni());
  // Qualified for the same reason as the script call, since this method shares its name with the
  // free function.
  return vlm::BuildMapSlideshows(std::move(text), WebIni());
}

}  // namespace vlm
