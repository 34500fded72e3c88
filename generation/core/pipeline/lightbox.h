// The lightbox of links and pictures: the attributes of one link, the script
// files unpacked into the site, and the script block of a page that uses it.
// SLIDESHOWLBOX_SCHEMA_JQUERY names the colour scheme; a name holding "nivo"
// selects the other script family.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

class TMultibox {
 public:
  // Gives a link the class "mbox" and its rel value: Options holds "gid=",
  // "width=" and "height=" values separated by ",", LinkParams the link's
  // parameter string. Fits ExportContext::multiboxLinkAttributes.
  static void AddLinkAttributes(const std::string& options, const std::string& url, const std::string& linkParams,
                                std::string& classes, std::string& attributes);
  // Unpacks the scheme's archive into web/extimages/scripts/ unless the
  // archive of the stored size was unpacked there already.
  static void InstallScripts(TWebIni& settings);
  // A page that uses the lightbox gets the scripts installed and the
  // family's head block before "<!--endscripts-->".
  static std::string InsertScripts(TWebIni& settings, const std::string& html, const std::string& folder);
};

}  // namespace vlm
