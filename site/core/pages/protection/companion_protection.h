// A form's or newsletter's submit page, a photoblog's gallery, a shop's or
// catalog's part pages and the entries of a blog, photoblog or podcast belong
// to their page: a visitor who may not see the page may not see them either.
// So each of them carries its page's protection (W_PROTECT) and login page
// (ICON) in its own record, where the file names, the guard of its file and
// the site's page list read them.
#pragma once
#include <vector>

namespace vlm {

class Dataset;

// The ids of the pages that belong to the page at the cursor: its companions
// (a record of the companion's type at W_ID + 1, + 2 …), then its entries (the
// entry records among the views that follow it in W_INDEX order, as its
// script lists them). The cursor is back on the page.
std::vector<int> BelongingPagesOf(Dataset& pages);

// Gives the pages that belong to the page at the cursor its protection and
// login page, posting each one that differed; the ids of those. The cursor
// is back on the page.
std::vector<int> GiveBelongingPagesTheirPageProtection(Dataset& pages);

// The ids of the protected pages of the types that have pages belonging to
// them, in table order.
std::vector<int> ProtectedPagesWithBelongingPages(Dataset& pages);

}  // namespace vlm
