/*
 * Builds the program's web addresses and opens them. The built-in links start from the site root
 * set in the build, and ProductLink passes them as defaults when it reads data/paths.ini. Opening
 * goes through OpenWebAddress, which lets only http and https addresses reach the opener, or
 * through the help function.
 */
#include "foundation/core/web/product_links.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "vlm_version.h"

namespace vlm {
namespace {

// Trailing slashes are removed so that callers can append a path starting with "/" without
// doubling it.
std::string SiteRoot() {
  std::string root = build::kProductSite;
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}

std::string DefaultLink(const std::string& key) {
  if (key == kMainSiteLink) return SiteRoot() + "/";
  if (key == kVersionInfoLink) return SiteRoot() + "/version/index.php?category=Vellomar+Version+Info";
  if (key == kSupportForumLink) return SiteRoot() + "/documents/172.html";
  if (key == kTemplateServerLink) return SiteRoot();
  if (key == kImagePickerLink) return SiteRoot() + "/dompdf/innovaeditor/scripts/common/webimage.htm";
  if (key == kDatabaseSharingLink) return SiteRoot() + "/documents/database-sharing.html";
  return {};
}

}  // namespace

std::string ProductLink(const std::string& key) {
  return ReadFileValue(ProgramFolder() + "data/paths.ini", key, DefaultLink(key));
}

std::string HelpPageUrl(long long entry) {
  std::string page = SiteRoot() + "/ihelp/help.php";
  // Entry 0 stands for no particular entry and leaves the address without a query; 172 adds
  // "?entry_id=172".
  if (entry != 0) page += "?entry_id=" + std::to_string(entry);
  return page;
}

bool IsWebAddress(const std::string& address) {
  return StartsTextAscii(address, "http://") || StartsTextAscii(address, "https://");
}

bool OpenWebAddress(const std::string& address) { return IsWebAddress(address) && urlOpener().OpenUrl(address); }

bool OpenHelpEntry(int command, long long data) {
  OpenUrlOrSay(HelpPageUrl(command != 0 || data != 0 ? data : 0));
  return true;
}

}  // namespace vlm
