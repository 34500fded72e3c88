// Stage two of a build: the menu files of every language rebuilt when menus
// are due, then every changed page (every page when the site or its menus
// are refreshed) composed from tempdoc/ into its language's frame in web/.
#pragma once

namespace vlm {

class TWebTemplate;

// The engine stands on the snapshot of the page table. Ends at once when
// the build is cancelled (nothing composed, every changed mark kept);
// otherwise the changed marks of the live table are cleared, but for pages
// whose output could not be written.
void BuildAllPages(TWebTemplate& engine);

}  // namespace vlm
