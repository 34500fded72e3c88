// A form's or newsletter's submit page, a photoblog's gallery and a shop's
// or catalog's part pages belong to their page: a visitor who may not see the
// page may not see them either. So each companion carries its page's
// protection (W_PROTECT) and login page (ICON) in its own record, where the
// file names, the guard of its file and the site's page list read them.
#pragma once
#include <vector>

namespace vlm {

class Dataset;

// Gives the companions of the page at the cursor its protection and login
// page, posting each one that differed; the ids of those, in W_ID order. The
// cursor is back on the page.
std::vector<int> GiveCompanionsTheirPageProtection(Dataset& pages);

// The ids of the protected pages that have companions, in table order.
std::vector<int> ProtectedPagesWithCompanions(Dataset& pages);

}  // namespace vlm
