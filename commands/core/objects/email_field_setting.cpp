/*
 * Reads and renames one page setting. Both the read and the update go through
 * EmailFieldSettingsPage, whose 0 makes the read return "" and the update do nothing.
 */
#include "commands/core/objects/email_field_setting.h"

#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"

namespace vlm {
namespace {

constexpr const char* kEmailFieldKey = "EMAILFIELD";

}  // namespace

int EmailFieldSettingsPage(int pageType, int pageId) {
  if (pageType == page_type::kRequest || pageType == page_type::kNewsletter) return pageId;
  // Checkout page 12 reads the settings of page 9; a result of 0 or less counts as no page in
  // ReadEmailFieldName.
  if (pageType == page_type::kShopCheckout) return pageId - 3;
  return 0;
}

std::string ReadEmailFieldName(PageSettingsStore& store, int pageType, int pageId) {
  const int page = EmailFieldSettingsPage(pageType, pageId);
  return page > 0 ? store.ReadPageSetting(page, kEmailFieldKey, "Email") : std::string();
}

void KeepEmailFieldName(PageSettingsStore& store, int pageType, int pageId, const std::string& oldName,
                        const std::string& newName) {
  const std::string current = ReadEmailFieldName(store, pageType, pageId);
  // The empty test also keeps the write below from ever getting page 0.
  if (current.empty() || current != oldName || newName == oldName) return;
  store.WritePageSettings(EmailFieldSettingsPage(pageType, pageId), {kEmailFieldKey}, {newName});
}

}  // namespace vlm
