// Whether a top-level page owns sub-pages that the menus show, which decides
// whether it gets a sub-sub menu and whether a hidden first page of a menu is
// listed after all.
#pragma once

namespace vlm {

class Dataset;

// True when the page Pages stands on (menu level 0) is followed, past its
// sub-records and its hidden sub-pages, by a sub-page shown in the menu. The
// cursor returns to the page.
bool HasVisibleSubpages(Dataset& pages);

}  // namespace vlm
