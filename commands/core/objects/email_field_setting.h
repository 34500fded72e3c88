// The form page's e-mail field: the name its "EMAILFIELD" page setting
// gives, which the field properties dialog shows as the e-mail field and
// keeps in step when that field is renamed.
#pragma once
#include <string>

namespace vlm {

class PageSettingsStore;

// The page whose settings hold the name: a request or newsletter page its
// own, a shop's checkout page the shop page three before it; 0 for pages
// without an e-mail field.
int EmailFieldSettingsPage(int pageType, int pageId);

// The name ("Email" when unset); "" for pages without an e-mail field.
std::string ReadEmailFieldName(PageSettingsStore& store, int pageType, int pageId);

// After a field named OldName was saved as NewName: when OldName was the
// page's e-mail field, the setting follows the new name.
void KeepEmailFieldName(PageSettingsStore& store, int pageType, int pageId, const std::string& oldName,
                        const std::string& newName);

}  // namespace vlm
