// Media links: anchors in page text whose address is a parameter string
// starting "%FLASH&type=FLASH&" (Flash movies, audio players, playlist
// players, video-site videos). A build replaces each by its embed code from
// the site template's blocks and links the scripts the embeds need. No
// browser plays Flash any more, so every movie's embed holds something that
// plays or leads to the media: an audio or video element, a list player, or
// a link.
#pragma once
#include <string>

namespace vlm {

struct MediaLinkPage {
  std::string projectFolder, templateFolder, programFolder;  // each ending in "/"
  std::string pageFolder;  // the page's folder under web/, ending in "/" ("" for the intro page)
  int pageType = 0;        // 110, the intro page, lies at the site's root, as pages without a folder do
  bool xhtml = false;      // scripts get CDATA wrappers
};

// Every media link of the page replaced; element ids are counted per page,
// so building a page twice gives the same text. A link without "</a>" is
// left as it is.
std::string ExpandMediaLinks(const std::string& html, const MediaLinkPage& page);

// The template's head block loading "swfobject.js" (once), the script
// copied into the site's web folder.
std::string InsertSwfObjectScript(const std::string& html, const MediaLinkPage& page, bool rootPage);

}  // namespace vlm
