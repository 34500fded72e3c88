/*
 * Keeps the site back end in a replaceable slot; the default writes no admin scripts and only
 * hands the step's name to the not-built notice.
 */
#include "site/core/ports/site_back_end.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

void SiteBackEnd::WriteAdminScripts(TWebIni&) { SayNotBuiltOnce("WriteAdminScripts"); }

SiteBackEnd& siteBackEnd() { return SlotWithDefault<SiteBackEnd>().get(); }
SiteBackEnd* setSiteBackEnd(SiteBackEnd* backEnd) { return SlotWithDefault<SiteBackEnd>().set(backEnd); }

}  // namespace vlm
