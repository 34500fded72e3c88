/*
 * Supplies do-nothing defaults for two service interfaces, plus a slot for each through which
 * callers reach the implementation in use. The getters return what the slot holds, and the setters
 * pass a pointer on to it and return its answer. With the defaults, links and language arrays come
 * back empty.
 */
#include "site/core/page_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

std::string PageGenerationServices::GetPageRelativeLink(const std::string&, Dataset&, std::string& fileName) {
  // Clears the output as well, so a name from an earlier call does not linger in the caller's
  // string.
  fileName.clear();
  return {};
}

int PageGenerationServices::PageHasMobileDetection(Dataset&, bool) { return 0; }

std::string SpecialPageServices::BuildPageLangArray(bool, const std::string&, const std::string&, int, int,
                                                    const std::string&) {
  return {};
}

std::string SpecialPageServices::BuildGlobalLangArrays(int, int, int) { return {}; }

std::string SpecialPageServices::BuildSettingsArray(const std::string&, const std::string&) { return {}; }

namespace {

PortSlot<PageGenerationServices>& GenerationSlot() {
  // Declared before slot, which is constructed with it; destruction runs in reverse, so it also
  // outlives slot.
  static PageGenerationServices fallback;
  static PortSlot<PageGenerationServices> slot(fallback);
  return slot;
}

PortSlot<SpecialPageServices>& SpecialPagesSlot() {
  static SpecialPageServices fallback;
  static PortSlot<SpecialPageServices> slot(fallback);
  return slot;
}

}  // namespace

PageGenerationServices& pageGenerationServices() { return GenerationSlot().get(); }
PageGenerationServices* setPageGenerationServices(PageGenerationServices* services) {
  return GenerationSlot().set(services);
}
SpecialPageServices& specialPageServices() { return SpecialPagesSlot().get(); }
SpecialPageServices* setSpecialPageServices(SpecialPageServices* services) { return SpecialPagesSlot().set(services); }

}  // namespace vlm
