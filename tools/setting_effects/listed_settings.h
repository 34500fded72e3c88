// The settings each kind's round cannot see, with the reason and the test
// that shows what each does; faults found and not mended yet say "FAULT".
#pragma once
#include <map>
#include <string>

#include "tools/setting_effects/effect_kinds.h"

namespace vlm::testing {

using Listed = std::map<std::string, ListedSetting>;

Listed CalendarListed();
Listed BlogListed();  // the podcast's too
Listed PhotoblogListed();
Listed GuestbookListed();
Listed EditableListed();
Listed NewsletterListed();
Listed RequestListed();
Listed SurveyListed();
Listed LoginListed();
Listed ListerListed(bool shop);

}  // namespace vlm::testing
