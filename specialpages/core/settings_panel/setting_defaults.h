// What a special page's settings block stands for where it lacks a key: the
// default of the tab's row, which the tab shows and writes on OK, so a page
// whose tab was never saved builds as one saved unchanged. The generators
// read their defaults here, never from literals of their own.
#pragma once
#include <string>
#include <string_view>

#include "specialpages/core/settings_panel/setting_rows.h"

namespace vlm::sp_panel {

// The project's addresses an address row defaults to.
struct ProjectAddresses {
  std::string notify;  // the project's notification address
  std::string sender;  // the project's sender address
};

// The kind's row storing Key; nullptr when the kind's tab has none.
const SettingRow* FindSettingRow(int pageType, std::string_view key);

// The stored form of the row's default for a block without the key: an
// address row's is the project's address (percent-escaped as the tab stores
// it), "" while the project has only the sample address; a row whose default the tab computes (feed, style and field texts,
// values fixed at saving) gives "", which its reader fills in itself.
std::string StoredDefault(const SettingRow& row, const ProjectAddresses& addresses);

// A fixed list's item (from 0) whose stored value the text is (any case);
// else the item storing "TRUE" for a true text, else the first.
int StoredItem(const SettingRow& row, std::string_view text);

// The page's value of Key as stored in Block: the stored text, trimmed, when
// it is not blank (an address row's also when it is not the sample address);
// else the kind's default (StoredDefault), or Fallback for a key no row of
// the kind stores.
std::string SettingOrDefault(const std::string& block, int pageType, std::string_view key,
                             const ProjectAddresses& addresses, std::string_view fallback = {});

// Block with every key the kind's tab stores: a missing or blank one (an
// address also when it is the sample address) set to its default, others as
// they are; for readers that take the block whole.
std::string WithTabDefaults(const std::string& block, int pageType, const ProjectAddresses& addresses);

}  // namespace vlm::sp_panel
