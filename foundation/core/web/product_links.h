// Addresses of the product's web site: the pages that "paths.ini" in the
// program's data folder names (lines "name=address"), with defaults built
// from the site address the build was configured with, and the online help.
// Only http and https addresses are ever opened: the file is outside input.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kMainSiteLink = "vlm_mainsite";
inline constexpr const char* kVersionInfoLink = "vlm_versioninfo";
inline constexpr const char* kSupportForumLink = "vlm_supportforum";
// The template server: template lists, packages and screenshots below it.
inline constexpr const char* kTemplateServerLink = "vlm_templateserver";
// The photo picker page: it sets its title to the address of the chosen picture.
inline constexpr const char* kImagePickerLink = "vlm_imagepicker";
// The article on sharing one database between shops, catalogs or guestbooks.
inline constexpr const char* kDatabaseSharingLink = "vlm_databasesharing";

// The address paths.ini gives for the key, else the key's default ("" for an
// unknown key).
std::string ProductLink(const std::string& key);

// The help page, with "?entry_id=" and the entry when it is not 0.
std::string HelpPageUrl(long long entry);

// True for an address that starts with "http://" or "https://" (any case).
bool IsWebAddress(const std::string& address);

// Opens a web address with the desktop's default handler; anything else
// ("file:", "javascript:", a path) opens nothing. False when nothing opened.
bool OpenWebAddress(const std::string& address);

// The help handler of the windows and dialogs: the help page on the entry
// `data` when the command or the data is not 0, else the help start page.
// Always true: the help event counts as handled.
bool OpenHelpEntry(int command, long long data);

}  // namespace vlm
