// Addresses of a special page's administration actions, as shown to the
// user; placeholders the user fills in stay in the text.
#pragma once
#include <string>

namespace vlm {

// "[YOUR SITE URL][DIR][PNAME]?action=[ACTION]&" with the page name, folder
// and action filled in; the site address is COMPANYURL, or "[YOUR SITE URL]/"
// while the project has none.
std::string GetAdminActionUrl(const std::string& pageName, const std::string& folder, const std::string& action);
// The shop's order list; the folder is that of the page table's current record.
std::string GetShopOrdersUrl(const std::string& pageName);

}  // namespace vlm
