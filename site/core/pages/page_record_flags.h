// State flags of the page record a cursor stands on. Optional columns that
// are missing read as their default meaning.
#pragma once

namespace vlm {

class Dataset;

// W_NOTINMENU null or false / not null and true.
bool IsPageInMenu(Dataset& page);
bool IsPageHiddenInMenu(Dataset& page);
// What the menus the build writes go by: hidden in menu, or not written.
bool IsPageLeftOutOfMenus(Dataset& page);
// A shop or catalog page of a project without MySQL: its scripts keep their
// items in the database, so the build writes none, and no menu, index or
// sitemap links to it.
bool IsPageUnwritten(Dataset& page);
// W_ARCHIVE exists and is true.
bool IsPageArchived(Dataset& page);
// W_PROTECT; a shop protected only at checkout (page setting
// PROTECT_ONLY_CHECKOUT) counts as not protected.
bool IsPageProtected(Dataset& page);

// W_PAGELEVEL decoded: priority in tenths (1 to 10) and change frequency
// (1 "always" to 7 "never"); null and values below 10 read as 55.
void countPriority(Dataset& page, int& priority, int& frequency);

// 0 when the template is responsive (unless forced) or W_MOBILEON is missing
// or null (the project default), 1 when the mobile page is on, 2 when off.
int GetPageMobileState(Dataset& page, bool force);

}  // namespace vlm
