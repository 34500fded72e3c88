/*
 * Adds the plugins' media expander to the end of the outside services chain. Both overrides let
 * the base class rewrite the HTML first and pass its result to the free function of the same name
 * in vlm, so the expander works on what the chain returned.
 */
#include "plugins/core/media/media_services.h"

#include "plugins/core/media/media_links.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

MediaLinkPage PageOf(const OutsideServices::MediaFolders& folders, const std::string& pageFolder, int pageType) {
  // WebIni() may be null here; the page then counts as not XHTML.
  const TWebIni* settings = WebIni();
  return {folders.projectFolder,          folders.templateFolder, folders.programFolder, pageFolder, pageType,
          settings && settings->IsXhtml()};
}

}  // namespace

std::string MediaOutsideServices::ExpandMediaLinks(const std::string& html, const MediaFolders& folders,
                                                   const std::string& pageFolder, int pageType) {
  return vlm::ExpandMediaLinks(ChainedOutsideServices::ExpandMediaLinks(html, folders, pageFolder, pageType),
                               PageOf(folders, pageFolder, pageType));
}

std::string MediaOutsideServices::InsertSwfObjectScript(const std::string& html, const MediaFolders& folders,
                                                        bool rootPage) {
  return vlm::InsertSwfObjectScript(ChainedOutsideServices::InsertSwfObjectScript(html, folders, rootPage),
                                    PageOf(folders, "", 0), rootPage);
}

}  // namespace vlm
