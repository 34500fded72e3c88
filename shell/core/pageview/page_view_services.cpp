/*
 * Supplies the default answers used until a subsystem installs its own: each reports the missing
 * feature, then text conversions return their input and other text questions an empty string. The
 * two functions at the end read and replace the one shared slot.
 */
#include "shell/core/pageview/page_view_services.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

void PageViewServices::SavePureHtmlFromBrowser(int, const std::string&, const std::string&) {
  SayNotInThisVersion("Saving a page edited as HTML");
}
std::string PageViewServices::InsertPictureIntoPureHtmlPage(bool) {
  SayNotInThisVersion("Inserting a picture into a page edited as HTML");
  return {};
}
std::string PageViewServices::ExtractPageBody(const std::string&) {
  SayNotBuiltOnce("ExtractPageBody");
  return {};
}
std::string PageViewServices::MapRvtsClasses(const std::string& html) {
  SayNotBuiltOnce("MapRvtsClasses");
  return html;
}
std::string PageViewServices::RssPhpToScript(const std::string& text) {
  SayNotBuiltOnce("RssPhpToScript");
  return text;
}
// The css and needsSwfObject references are left as the caller set them, so they need a value
// before the call.
std::string PageViewServices::PickRandomizerEntry(const std::string&, const std::string&, const std::string&,
                                                  const std::string&, std::string&, bool&) {
  SayNotBuiltOnce("PickRandomizerEntry");
  return {};
}
void PageViewServices::EditAreaRandomizer(const std::string&) { SayNotInThisVersion("The randomizer editor"); }
void PageViewServices::OpenAdvancedPageSettings() { SayNotInThisVersion("Advanced Page Settings"); }

// A chained service must take its next from here before it is installed; taken afterwards it would
// be the chain itself, forwarding without end.
PageViewServices& pageViewServices() { return SlotWithDefault<PageViewServices>().get(); }
PageViewServices* setPageViewServices(PageViewServices* services) {
  return SlotWithDefault<PageViewServices>().set(services);
}

}  // namespace vlm
