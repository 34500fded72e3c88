/*
 * Supplies the headless answers of the page generation and special page services, and a separate
 * slot for each. Installing one service leaves the other as it was, so a subsystem can register
 * without waiting for its neighbour.
 */
#include "site/core/ports/page_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

std::string PageGenerationServices::GetPageRelativeLink(const std::string&, Dataset&, std::string& fileName) {
  // Cleared so that a name left in the caller's string by an earlier call is not taken for this
  // page's file.
  fileName.clear();
  return {};
}

// Mode 0 is no detection, answered whatever the page or the force flag.
int PageGenerationServices::PageHasMobileDetection(Dataset&, bool) { return 0; }

std::string SpecialPageServices::BuildPageLangArray(bool, const std::string&, const std::string&, int, int,
                                                    const std::string&) {
  return {};
}

std::string SpecialPageServices::BuildGlobalLangArrays(int, int, int) { return {}; }

std::string SpecialPageServices::BuildSettingsArray(const std::string&, const std::string&) { return {}; }

PageGenerationServices& pageGenerationServices() { return SlotWithDefault<PageGenerationServices>().get(); }
PageGenerationServices* setPageGenerationServices(PageGenerationServices* services) {
  return SlotWithDefault<PageGenerationServices>().set(services);
}
SpecialPageServices& specialPageServices() { return SlotWithDefault<SpecialPageServices>().get(); }
SpecialPageServices* setSpecialPageServices(SpecialPageServices* services) {
  return SlotWithDefault<SpecialPageServices>().set(services);
}

}  // namespace vlm
