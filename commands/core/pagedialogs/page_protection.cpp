/*
 * Picks the protection dialog's fixed texts from two facts, whether the page type is admin
 * controlled and whether the page is protected. It keeps no state and changes no page.
 */
#include "commands/core/pagedialogs/page_protection.h"

#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr const char* kAdministrationName = "\"Online Administration\"";

}  // namespace

ProtectionChoices ProtectionChoicesFor(int pageType) {
  // Both entries are chosen together, so the box never mixes the two wordings.
  if (IsAdminControlledPageType(pageType))
    return {"Unprotected, Admin section Controlled by Online Administration",
            "Protected, Admin section Controlled by Online Administration"};
  return {"Unprotected", "Protected"};
}

std::string ProtectionExplanation(int pageType, bool isProtected) {
  const std::string name = kAdministrationName;
  // Each type group has an unprotected and a protected text, which makes four cases; only the
  // protected ones insert the quoted name.
  if (!IsAdminControlledPageType(pageType)) {
    if (!isProtected) return "Page is accessible to everyone.";
    return "Page is only accessible for registered users.\nAccess to page is controlled by " + name +
           ".\nAdditional users can be defined online on " + name + " panel";
  }
  if (!isProtected)
    return "Page is accessible to everyone.\nWrite Access (page editing) is controlled by Online Administration.";
  return "Page is only accessible for registered users.\nBoth read and write(editing) access to page is controlled "
         "by " +
         name + ".";
}

}  // namespace vlm
