// Stage one of a build: every page of the live page table that needs it
// goes through the per-page pipeline in batch mode (into tempdoc/, the intro
// page and the footers straight into web/).
#pragma once

namespace vlm {

// A page is taken when it is changed (W_CHANGED or a pending render), the
// whole site is refreshed, its language's footer changed earlier in the
// walk, or it is the intro page while menus are due. Needs an open project;
// polls the build's cancel flag once per page.
void RenderChangedPages();

}  // namespace vlm
