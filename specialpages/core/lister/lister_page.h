// Shop and lister page groups: a main page and its fixed sub-pages. Each
// page becomes the template the site's lister script fills at run time: its
// header, body and footer in pseudo tags, its markers turned into form
// controls, its conditions into the scripts' tagged form; a main page also
// writes the group's script.
#pragma once
#include <string>

#include "site/core/pages/tpage.h"
#include "specialpages/core/lister/lister_script.h"

namespace vlm {

class TListerPage : public TPage {
 public:
  // On the record DataSet stands on; Mobile is 1 for the mobile site.
  TListerPage(int mobile, Dataset& dataSet) : TPage(mobile, dataSet) {}

  // The page template for one page of a group (types 181-187, 190-192).
  std::string Generate(int pageType, const std::string& html);

  // The id of the group's main page: Id minus the type's offset.
  static int GetListerMainPageId(int pageType, int id);
  // "LISTER" for 190-192, "SHOP" for the shop types.
  static std::string GroupKind(int pageType);

 private:
  std::string PageText(int pageType, const std::string& html, const std::string& kind, bool hidden);
  std::string ConvertMarkers(int pageType, std::string text, const std::string& kind);
  void WriteScript(int pageType);
  std::string FrameNames(int pageType);
  ListerLogin Login(int pageType) const;
  std::string Setting(const std::string& name, const std::string& defaultValue) const;

  std::string ownLink_;
  std::string mainLink_;
};

}  // namespace vlm
