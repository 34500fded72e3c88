/*
 * Connects the site model's back-end port with the central administration. InstallCentralAdmin
 * registers one adapter object; when the port later asks for the admin scripts, the adapter
 * gathers style names and the page table and hands them to a short-lived TCentralAdmin.
 */
#include "specialpages/core/admin/install_central_admin.h"

#include <string>
#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/styles/site_sheet.h"
#include "site/core/ports/site_back_end.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/admin/central_admin.h"

namespace vlm {

namespace {

class CentralAdminBackEnd : public SiteBackEnd {
 public:
  void WriteAdminScripts(TWebIni& settings) override {
    std::vector<std::string> styleNames;
    for (const auto& style : OpenProjectSiteSheet(settings).textStyles) styleNames.push_back(style.styleName);
    // An inactive page table is passed as nullptr, so the administration must cope without pages.
    Dataset& pages = dm().tabWeb_clone;
    TCentralAdmin(settings, ProgramFolder(), std::move(styleNames), pages.Active() ? &pages : nullptr).WriteScripts();
  }
};

}  // namespace

void InstallCentralAdmin() {
  // The port is given a plain pointer, so the object is static and outlives this call.
  static CentralAdminBackEnd backEnd;
  setSiteBackEnd(&backEnd);
}

}  // namespace vlm
